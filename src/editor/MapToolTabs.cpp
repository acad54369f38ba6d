/*
 * Three tabs of the editor: choosing a brush, file operations and editing quests. Each passes what
 * the user does to a shared controller and then redraws from what the controller reports, so the
 * controller stays the source of what is shown. Init fills the brush list and the quest options.
 * Later Refresh calls bring the widgets up to date, and quest rows are reused rather than rebuilt.
 * Button hooks are made in OnEnable and dropped by the base class in OnDisable.
 */
#include "editor/MapToolTabs.h"

#include <algorithm>
#include <cmath>
#include "editor/BrushElement.h"
#include "editor/EditorTheme.h"
#include "editor/MapToolController.h"
#include "editor/QuestElement.h"

#include "platform/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

namespace PuzzleGame::MapTool {
namespace {

// A copy of a template's component under `parent`, or nullptr.
template <class T>
T* MakeCopy(const Engine::Template& maker, Engine::Object* parent) {
    // Callers end their loops on nullptr. In the quest tab's growing loop that is the only way out
    // when no row can be made.
    if (!maker.build || !parent)
        return nullptr;
    return parent->GetWorld().Instantiate(maker, parent)->GetComponentInChildren<T>(true);
}

}  // namespace

void BrushTapMenu::Init() {
    const auto select = [this](int brush) { SelectBrush(brush); };
    // Position decides the role of the two wired brushes: the first is the empty one, the second
    // the hole.
    if (brushElements.size() > 0)
        brushElements[0]->Init(MapToolController::BRUSH_EMPTY, select);
    if (brushElements.size() > 1)
        brushElements[1]->Init(MapToolController::BRUSH_HOLE, select);
    // Colours count from 1. Each run appends a full set, so with both wired brushes and five
    // colours the list ends with seven entries.
    for (int color = 1; color <= BrickColorCount(); ++color) {
        auto* element = MakeCopy<BrushElement>(brushTemplate, brushParent);
        if (!element)
            break;
        element->GetObject()->SetName("brush_" + std::to_string(color));
        element->Init(color, select);
        brushElements.push_back(element);
    }
    ShowCurrentBrush();
}

void BrushTapMenu::SelectBrush(int brush) {
    if (!controller)
        return;
    controller->SetCurrentBrush(brush);
    ShowCurrentBrush();
}

void BrushTapMenu::ShowCurrentBrush() {
    if (!controller)
        return;
    if (infoImage)
        infoImage->SetSprite(BrushSprite(controller->CurrentBrush()));
    // Compares brush numbers, not list positions, so exactly the elements with the current number
    // are marked.
    for (BrushElement* element : brushElements)
        element->SetChosen(element->brushIndex == controller->CurrentBrush());
}

void BrushTapMenu::Refresh() {
    if (!controller)
        return;
    // Outside Pack mode the hole brush is only hidden; the controller's current brush is left as
    // it is.
    const bool pack = controller->Mode() == MapToolMode::Pack;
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
    // The write has to come first, so that the reading after it finds what was just saved.
    controller->SaveDataToFile();
    controller->LoadAllFiles();
}

void FileTapMenu::OnEnable() {
    // The base call hooks the tab's own button; without it a click could not open the tab.
    TapMenuElement::OnEnable();
    Engine::UI::HookClick(hooks_, setEmptyButton, [this] { controller->SetMapEmpty(); });
    Engine::UI::HookClick(hooks_, modeButton, [this] {
        controller->ModifyMapToolMode();
        Refresh();
    });
    Engine::UI::HookClick(hooks_, saveButton, [this] { Save(); });
    Engine::UI::HookClick(hooks_, loadButton, [this] { controller->LoadAllFiles(); });
    Engine::UI::HookClick(hooks_, undoButton, [this] { controller->Undo(); });
    Engine::UI::HookClick(hooks_, redoButton, [this] { controller->Redo(); });
    Engine::UI::HookClick(hooks_, newPackButton, [this] {
        // The field is cleared only when the pack was started, so a refused key stays there to be
        // corrected.
        if (newPackInput && controller->StartNewPack(newPackInput->GetText()))
            newPackInput->SetTextWithoutNotify("");
    });
}

// Option i stands for colour i + 1 and Score comes last: with five colours, options 0 to 4 are
// colours and 5 is Score. QuestOptionImages must keep the same order.
std::vector<std::string> QuestTapMenu::QuestOptions() {
    std::vector<std::string> options;
    for (int color = 1; color <= BrickColorCount(); ++color)
        options.push_back("Color " + std::to_string(color));
    options.push_back(kScoreOption);
    return options;
}

std::vector<std::string> QuestTapMenu::QuestOptionImages() {
    std::vector<std::string> images;
    for (int color = 1; color <= BrickColorCount(); ++color)
        images.push_back(BrushSprite(color));
    // Score's blank entry keeps the images as many as the options.
    images.emplace_back();
    return images;
}

void QuestTapMenu::Init() {
    // Both lists must be filled before Refresh, which hands them to the rows.
    options_ = QuestOptions();
    optionImages_ = QuestOptionImages();
    Refresh();
}

void QuestTapMenu::ScrollRows(int lines) {
    // May step out of range here; PlaceRows brings it back.
    firstRow_ += lines;
    PlaceRows();
}

void QuestTapMenu::PlaceRows() {
    const int count = controller ? static_cast<int>(controller->Quests().size()) : 0;
    // The last allowed first row leaves the view full: five quests give 2. With two quests, max
    // lifts -1 to 0, since clamp needs an upper bound no lower than its lower one.
    firstRow_ = std::clamp(firstRow_, 0, std::max(count - kRowsInView, 0));
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        Engine::Object& row = *rows[static_cast<std::size_t>(i)]->GetObject();
        // Rows from count on are left over from removed quests and stay hidden until they are
        // needed again.
        row.SetActive(i < count && i >= firstRow_ && i < firstRow_ + kRowsInView);
        // Placed relative to the first visible row: with firstRow_ at 2, row 3 sits at -86.
        row.Rect().anchoredPosition = {0, -static_cast<float>(i - firstRow_) * kRowHeight};
    }
}

// Fractions are rounded to whole rows: 1 line moves the view up one row, 0.4 moves nothing.
void QuestRowsScroller::OnScroll(const Engine::UI::PointerEventData& data) {
    // A turn up shows the rows above.
    if (tab)
        tab->ScrollRows(-static_cast<int>(std::lround(data.scrollLines)));
}

void QuestTapMenu::Refresh() {
    if (!controller)
        return;
    const std::vector<QuestData>& quests = controller->Quests();
    // Rows are only ever added, up to the largest number of quests seen so far.
    while (rows.size() < quests.size()) {
        auto* row = MakeCopy<QuestElement>(rowTemplate, rowParent);
        if (!row)
            break;
        rows.push_back(row);
    }
    for (std::size_t i = 0; i < rows.size() && i < quests.size(); ++i) {
        QuestElement& row = *rows[i];
        const int index = static_cast<int>(i);
        row.GetObject()->SetName("questRow_" + std::to_string(index));
        row.Init(
            index, options_,
            [this](int removed) {
                controller->RemoveQuestAt(removed);
                Refresh();
            },
            [this](int updated, QuestData quest) { controller->SetQuest(updated, quest); });
        if (row.typeDropdown)
            row.typeDropdown->SetOptionImages(optionImages_);
        // Must follow Init, which resets the quantity to "0".
        row.Show(quests[i]);
    }
    PlaceRows();
}

void QuestTapMenu::OnEnable() {
    TapMenuElement::OnEnable();
    // A new quest asks for one brick of the first colour: a count below one is no quest.
    Engine::UI::HookClick(hooks_, addButton, [this] {
        controller->AddQuest(0, 1);
        // One past the last quest on purpose: PlaceRows clamps it, so with five quests it becomes
        // 2 and the new one is the bottom row.
        firstRow_ = static_cast<int>(controller->Quests().size());
        Refresh();
    });
    Engine::UI::HookClick(hooks_, removeButton, [this] {
        controller->RemoveQuestAtLast();
        Refresh();
    });
}

}  // namespace PuzzleGame::MapTool
