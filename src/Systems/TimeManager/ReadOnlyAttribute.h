#pragma once
// Marks a field as shown but not editable in the editor; nothing reads it while the game runs.
struct ReadOnlyAttribute {};
