#pragma once
// The interaction controller's authoring record; it carries no values yet.
namespace Game::Interaction {

struct InteractionData {};

}  // namespace Game::Interaction
