#pragma once
// A drop-down list of options; the value is the index of the chosen option, shown in the caption.
#include <memory>
#include <string>
#include <vector>

#include "engine/events/Event.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/Image.h"

namespace Engine {

class Sprite;

struct DropdownOption {
    std::string text;
    std::shared_ptr<Sprite> image;
};

class Dropdown : public Selectable, public IPointerClickHandler {
public:
    const std::vector<DropdownOption>& Options() const { return options_; }
    void SetOptions(std::vector<DropdownOption> options);
    void AddOptions(const std::vector<std::string>& texts);
    void AddOptions(const std::vector<DropdownOption>& options);
    // Removes every option; the value goes back to 0 without notification.
    void ClearOptions();

    int Value() const { return value_; }
    // Clamped to the options (0 when there are none); raises the changed list when it changes.
    void SetValue(int v) { Set(v, true); }
    void SetValueWithoutNotify(int v) { Set(v, false); }
    ResponseList<int>& OnValueChanged() { return onValueChanged_; }

    Text* CaptionText() const { return captionText_.Get(); }
    void SetCaptionText(Text* t);
    Image* CaptionImage() const { return captionImage_.Get(); }
    void SetCaptionImage(Image* i);
    // Shows the chosen option's text and image in the caption.
    void RefreshShownValue();

    bool IsExpanded() const { return expanded_; }
    void Show();
    void Hide() { expanded_ = false; }
    // Picks an option from the open list: sets the value and closes the list.
    void Choose(int index);

    void OnPointerClick(PointerData& data) override;
    void OnDisable() override;

private:
    void Set(int v, bool notify);

    std::vector<DropdownOption> options_;
    int value_ = 0;
    bool expanded_ = false;
    Ref<Text> captionText_;
    Ref<Image> captionImage_;
    ResponseList<int> onValueChanged_;
};

}  // namespace Engine
