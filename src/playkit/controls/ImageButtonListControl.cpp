/*
 * Grows a row of buttons on demand and binds each click to its index, so Init can run again with
 * another count.
 */
#include "playkit/controls/ImageButtonListControl.h"

#include "platform/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "playkit/controls/ValueControl.h"

void ImageButtonListControl::Init(int buttonCount, const std::vector<std::string>& images) {
    // With one button wired and a count of 4, this makes three copies.
    while (static_cast<int>(buttons.size()) < buttonCount && buttonTemplate.build) {
        Engine::Object* copy = GetWorld().Instantiate(buttonTemplate, parentTransform);
        auto* button = copy->GetComponentInChildren<Engine::UI::Button>(true);
        if (!button)
            break;  // a template without a button cannot make the row longer
        buttons.push_back(button);
    }
    while (clickHooks_.size() < buttons.size())
        clickHooks_.emplace_back();
    for (int i = 0; i < buttonCount && i < static_cast<int>(buttons.size()); ++i) {
        Engine::UI::Button* button = buttons[i];
        // Without this, a second Init would make one click report twice.
        clickHooks_[i].RemoveAll();
        button->GetObject()->SetActive(true);
        if (i < static_cast<int>(images.size())) {
            if (auto* image = button->GetObject()->GetComponent<Engine::UI::Image>())
                image->SetSprite(images[i]);
        }
        // The index is captured by value, but ButtonClickAction is read at click time, so it may
        // be set after Init.
        clickHooks_[i].Add(button->OnClick(), [this, i] { InvokeCallback(ButtonClickAction, i); });
    }
}
