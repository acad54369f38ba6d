/*
 * Fills and runs the three tabs of the bottom menu: brushes, file actions and quests. The tabs
 * keep no copy of the edited data: clicks change the controller, and the tab then reads the
 * controller again to update what it shows. Init does the setup that depends on the number of
 * brick colours, Refresh brings the widgets in line with the controller, and OnEnable connects the
 * buttons. The brush and quest lists also steer their templates, which place a new element by the
 * list's current size.
 */
#include "editor/MapToolTabs.h"

#include "editor/BrushElement.h"
#include "editor/EditorTheme.h"
#include "editor/MapToolController.h"
#include "editor/QuestElement.h"
#include "platform/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace PuzzleGame::MapTool {
namespace {

// A copy of a template's component under `parent`, or nullptr.
template <class T>
T* MakeCopy(const Engine::Template& maker, Engine::Object* parent) {
    if (!maker.build || !parent)
        return nullptr;
    return parent->GetWorld().Instantiate(maker, parent)->GetComponentInChildren<T>(true);
}

}  // namespace

// Binds the two brushes made by the scene by position, then appends one per colour. Meant to run
// once per tab, since each run adds the colours again.
void BrushTapMenu::Init() {
    const auto select = [this](int brush) { SelectBrush(brush); };
    if (brushElements.size() > 0)
        brushElements[0]->Init(MapToolController::BRUSH_EMPTY, select);
    if (brushElements.size() > 1)
        brushElements[1]->Init(MapToolController::BRUSH_HOLE, select);
    for (int color = 1; color <= BrickColorCount(); ++color) {
        auto* element = MakeCopy<BrushElement>(brushTemplate, brushParent);
        // A missing template or parent would fail for the remaining colours as well, so the loop
        // ends here.
        if (!element)
            break;
        element->GetObject()->SetName("brush_" + std::to_string(color));
        element->Init(color, select);
        // Must happen before the next copy is made: colour 1 is built at place 2, and colour 2
        // moves on to place 3 only because of this push.
        brushElements.push_back(element);
    }
    ShowCurrentBrush();
}

void BrushTapMenu::SelectBrush(int brush) {
    if (!controller)
        return;
    controller->SetCurrentBrush(brush);
    // Reads the brush back from the controller, so the image shows what the controller holds and
    // not merely what was asked for.
    ShowCurrentBrush();
}

void BrushTapMenu::ShowCurrentBrush() {
    if (infoImage && controller)
        infoImage->SetSprite(BrushSprite(controller->CurrentBrush()));
}

void BrushTapMenu::Refresh() {
    if (!controller)
        return;
    const bool pack = controller->Mode() == MapToolMode::Pack;
    // Hiding the hole brush also disables its key, as the keyboard skips brushes that are not
    // active.
    if (brushElements.size() > 1)
        brushElements[1]->GetObject()->SetActive(pack);
    ShowCurrentBrush();
}

void FileTapMenu::Refresh() {
    if (modeText && controller)
        modeText->SetText(controller->Mode() == MapToolMode::Pack ? "Pack Mode" : "Level Mode");
}

void FileTapMenu::Save() {
    if (!controller)
        return;
    // Saving comes first so that the reload reads the file just written.
    controller->SaveDataToFile();
    controller->LoadAllFiles();
}

// The clear, mode and load handlers use the controller without a check, so it must be set before a
// click can arrive.
void FileTapMenu::OnEnable() {
    TapMenuElement::OnEnable();
    Engine::UI::HookClick(hooks_, setEmptyButton, [this] {
        controller->SetMapEmpty();
        controller->RefreshMapState();
    });
    Engine::UI::HookClick(hooks_, modeButton, [this] {
        controller->ModifyMapToolMode();
        Refresh();
    });
    Engine::UI::HookClick(hooks_, saveButton, [this] { Save(); });
    Engine::UI::HookClick(hooks_, loadButton, [this] { controller->LoadAllFiles(); });
}

std::vector<std::string> QuestTapMenu::QuestOptions() {
    std::vector<std::string> options;
    // Colour c lands at option index c - 1 and the score entry comes last: with 5 colours it is
    // index 5.
    for (int color = 1; color <= BrickColorCount(); ++color)
        options.push_back("Color " + std::to_string(color));
    options.push_back(kScoreOption);
    return options;
}

void QuestTapMenu::Init() {
    // The options must exist before Refresh, which passes them to each shown row.
    options_ = QuestOptions();
    Refresh();
}

void QuestTapMenu::Refresh() {
    if (!controller)
        return;
    std::vector<QuestData>& quests = controller->QuestList();
    // Rows are added but never destroyed; surplus ones are hidden below and reused. With 3 rows
    // and 1 quest, rows 1 and 2 are switched off.
    while (rows.size() < quests.size()) {
        auto* row = MakeCopy<QuestElement>(rowTemplate, rowParent);
        // Without this exit a failed copy would loop forever, since the row count would not grow.
        if (!row)
            break;
        rows.push_back(row);
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        QuestElement& row = *rows[i];
        const bool shown = i < quests.size();
        row.GetObject()->SetActive(shown);
        if (!shown)
            continue;
        const int index = static_cast<int>(i);
        row.GetObject()->SetName("questRow_" + std::to_string(index));
        row.Init(
            index, options_,
            [this](int removed) {
                // The list is fetched again at the time of the click and the index checked against
                // it, as it may have changed since the row was set up.
                std::vector<QuestData>& list = controller->QuestList();
                if (removed >= 0 && removed < static_cast<int>(list.size()))
                    list.erase(list.begin() + removed);
                // Later quests move up by one after the removal, so the rows have to be filled
                // again: removing quest 1 of three puts quest 2 into row 1.
                Refresh();
            },
            [this](int updated, QuestData quest) {
                std::vector<QuestData>& list = controller->QuestList();
                if (updated < 0 || updated >= static_cast<int>(list.size()))
                    return;
                // Writes the row's edit back without a Refresh, since no other row changes its
                // place or content.
                list[updated] = quest;
                controller->SetIsDirty(true);
            });
        row.Show(quests[i]);
    }
}

void QuestTapMenu::OnEnable() {
    TapMenuElement::OnEnable();
    Engine::UI::HookClick(hooks_, addButton, [this] {
        controller->QuestList().push_back({0, 0});
        Refresh();
    });
    Engine::UI::HookClick(hooks_, removeButton, [this] {
        // pop_back on an empty vector is undefined behaviour, so removing with no quests left only
        // refreshes.
        if (!controller->QuestList().empty())
            controller->QuestList().pop_back();
        Refresh();
    });
}

}  // namespace PuzzleGame::MapTool
