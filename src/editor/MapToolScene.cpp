/*
 * Builds the editor's screen in code: its canvases, the controller with its messages and keyboard,
 * the value controls, the cell grid, and the tabs with their panels. BuildMapToolScene makes the
 * controller first and passes it to the builders, which either store their controls in its public
 * pointers or point a tab back at it. Brush buttons and quest rows come from templates that take
 * their place from the length of the tab's list, so each new instance must be added to that list
 * before the next is made. The first tab is selected once all tabs exist.
 */
#include "editor/MapToolScene.h"

#include "editor/BrushElement.h"
#include "editor/EditorMessages.h"
#include "editor/EditorTheme.h"
#include "editor/MapGridView.h"
#include "editor/MapToolController.h"
#include "editor/MapToolKeyboard.h"
#include "editor/MapToolTabs.h"
#include "editor/QuestElement.h"
#include "editor/ToastMessagePopupTemplate.h"
#include "persistence/GameConfig.h"
#include "platform/Paths.h"
#include "platform/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "playkit/controls/BoolValueControl.h"
#include "playkit/controls/FloatSliderValueControl.h"
#include "playkit/controls/IntValueControl.h"
#include "playkit/controls/ListValueControl.h"
#include "playkit/controls/ValueControlParts.h"
#include "playkit/look/UiPalette.h"
#include "playkit/look/UiParts.h"
#include "playkit/popup/PopupConfig.h"
#include "playkit/popup/PopupController.h"

namespace PuzzleGame::MapTool {
namespace {

using Engine::Object;
using Engine::Vec2;
namespace Controls = Engine::UI::Controls;
using Bound = IntValueControl::OutOfBoundType;

constexpr float kLeftColumn = -265;
constexpr float kRightColumn = 265;
constexpr float kRowStep = 100;
// Rows count downwards from here in steps of kRowStep: row 0 is at 800, row 2 at 600.
constexpr float kTopRow = 800;
constexpr Vec2 kGridCenter{0, 10};
constexpr Vec2 kTabSize{330, 96};
// Measured from their centres, the tab buttons reach down to -575 - 48 = -623 and the panel
// reaches up to -790 + 165 = -625. The two nearly touch, so a change to one position or height
// needs a matching change to the other.
constexpr float kTabRow = -575;
constexpr Vec2 kPanelSize{1040, 330};
constexpr Vec2 kPanelCenter{0, -790};
constexpr float kBrushSide = 100;
constexpr int kBrushesPerRow = 8;

// Each canvas goes by its own sortingOrder. The callers use 0 for the background, 1 for the editor
// and 100 for popups, so a new layer between the editor and the popups has room.
Object* AddCanvas(Engine::World& world, const char* name, int sortingOrder) {
    Object* canvas = world.CreateObject(name);
    canvas->AddComponent<Engine::UI::Canvas>();
    canvas->Rect().overrideSorting = true;
    canvas->Rect().sortingOrder = sortingOrder;
    return canvas;
}

// A brush button at place `index` of the brush rows.
Engine::Template BrushTemplate(std::vector<BrushElement*>* placed) {
    // The lambda holds a pointer to the list, not a copy, because it needs the length at the
    // moment a button is made. The list therefore has to outlive the template; both are members of
    // the same tab.
    return {"Brush", [placed](Object& root) {
                const int index = static_cast<int>(placed->size());
                // Place 0 is named and drawn as brush 0 and each later place as brush -1. The
                // element's brushIndex is not set here, so neither the name nor the icon tells
                // which brush a later button stands for.
                root.SetName(index == 0 ? "brush_0" : "brush_-1");
                // Anchor and pivot are both the parent's top left corner, so places count to the
                // right and down from there.
                root.Rect().anchorMin = root.Rect().anchorMax = {0, 1};
                root.Rect().pivot = {0, 1};
                root.Rect().sizeDelta = {kBrushSide - 8, kBrushSide - 8};
                // Place 10 is column 10 % 8 = 2 and row 10 / 8 = 1, which gives (200, -100). The
                // button is 92 wide in a step of 100, leaving a gap of 8.
                root.Rect().anchoredPosition = {(index % kBrushesPerRow) * kBrushSide,
                                                -(index / kBrushesPerRow) * kBrushSide};
                auto* face = root.AddComponent<Engine::UI::Image>();
                face->SetSprite("UI_Button");
                face->SetType(Engine::UI::ImageType::Sliced);
                UiParts::Bind(*face, UiPalette::kPanel);
                // A gold bar along the foot of the brush painting now.
                Engine::UI::Image& mark =
                    UiParts::AddImage(root, "selectedMark", "UI_Button", {kBrushSide - 36, 10},
                                      {0, -(kBrushSide - 8) / 2 + 8}, UiPalette::kGoldLabel);
                // The bar lies over the button's face, so it is kept out of raycasts and cannot
                // take a press meant for the button.
                mark.SetRaycastTarget(false);
                mark.GetObject()->SetActive(false);
                auto* element = root.AddComponent<BrushElement>();
                element->selectedMark = mark.GetObject();
                element->button = root.AddComponent<Engine::UI::Button>();
                element->button->SetTargetGraphic(face);
                element->iconImage =
                    &UiParts::AddImage(root, "Icon", BrushSprite(index == 0 ? 0 : -1),
                                       {kBrushSide - 34, kBrushSide - 34}, {}, UiPalette::kArt);
                element->iconImage->SetRaycastTarget(false);
            }};
}

Engine::Template QuestRowTemplate(std::vector<QuestElement*>* placed) {
    return {
        "Quest Row", [placed](Object& root) {
            // As in the brush template, the row's place is the number of rows already in the list
            // at the moment it is made.
            const float index = static_cast<float>(placed->size());
            // Six less than the row step, which leaves a gap of 6 between neighbouring rows.
            root.Rect().sizeDelta = {1000, QuestTapMenu::kRowHeight - 6};
            root.Rect().anchorMin = root.Rect().anchorMax = {0.5f, 1};
            root.Rect().pivot = {0.5f, 1};
            // Rows hang from the top centre of their parent: the first is at 0 and the third at
            // minus two row heights.
            root.Rect().anchoredPosition = {0, -index * QuestTapMenu::kRowHeight};
            auto* row = root.AddComponent<QuestElement>();
            row->typeImage =
                &UiParts::AddImage(root, "typeImage", "", {64, 64}, {-450, 0}, UiPalette::kArt);
            // The type picture starts without a sprite and the list without choices, since the
            // template does not know which quest the row will show.
            row->typeDropdown = &Controls::Choice(root, "typeDropdown", {380, 76}, {-200, 0}, {});
            row->quantityInput =
                &Controls::TextBox(root, "quantityInput", {260, 76}, {150, 0}, "0");
            // A quest's required count is an int, so the field is limited to whole numbers.
            row->quantityInput->SetContentType(Engine::UI::InputField::ContentType::IntegerNumber);
            row->removeButton = &UiParts::AddTextButton(root, "removeQuestButton", "X", {76, 76},
                                                        {340, 0}, UiPalette::kCloseButton);
        }};
}

// The tab's button and its panel.
template <class Tab>
Tab& AddTab(Object& area, Object& panels, const char* label, float x) {
    // Tab must offer kKey, which names the button and the panel and becomes the tab's TapKey. The
    // component sits on the button's own object, while its panel is a separate child of the shared
    // panel area.
    Engine::UI::Button& button = UiParts::AddTextButton(
        area, std::string(Tab::kKey) + "Tab", label, kTabSize, {x, kTabRow}, UiPalette::kSwitchOn);
    auto* tab = button.GetObject()->AddComponent<Tab>();
    // A gold bar under the open tab.
    Engine::UI::Image& mark =
        UiParts::AddImage(*button.GetObject(), "selectedMark", "UI_Button", {kTabSize.x - 60, 12},
                          {0, -kTabSize.y / 2 - 10}, UiPalette::kGoldLabel);
    // The button is 96 high and the bar's centre is at -48 - 10 = -58, so the bar lies just
    // outside the button's lower edge.
    mark.SetRaycastTarget(false);
    mark.GetObject()->SetActive(false);
    tab->selectedMark = mark.GetObject();
    tab->TapKey = Tab::kKey;
    tab->button = &button;
    tab->contentPanel = &UiParts::AddStretched(panels, std::string(Tab::kKey) + " Panel");
    // Each panel fills the same area, so they all start inactive and selecting a tab brings up its
    // own.
    tab->contentPanel->SetActive(false);
    return *tab;
}

BrushTapMenu& BuildBrushTab(Object& area, Object& panels, MapToolController& controller) {
    // The tabs stand at -350, 0 and 350; with a width of 330 this leaves 20 between them.
    auto& tab = AddTab<BrushTapMenu>(area, panels, "Brush", -350);
    tab.controller = &controller;
    Object& panel = *tab.contentPanel;
    UiParts::AddText(panel, "Info Caption", "Brush", 30, {140, 40}, {-440, 110}, UiPalette::kLabel);
    // Shows the controller's brush as it is now, which is BRUSH_HOLE unless another was set
    // before.
    tab.infoImage = &UiParts::AddImage(panel, "infoImage", BrushSprite(controller.CurrentBrush()),
                                       {110, 110}, {-440, 20}, UiPalette::kArt);
    // Room for two rows of eight. The box is 800 wide around x 70 and so starts at -330, clear of
    // the brush picture, which ends at -385.
    tab.brushParent = &UiParts::AddChild(panel, "Brushes",
                                         {kBrushesPerRow * kBrushSide, 2 * kBrushSide}, {70, 0});
    // The template keeps the address of the tab's own list, so the buttons have to be added to
    // that list and no other.
    tab.brushTemplate = BrushTemplate(&tab.brushElements);
    for (int i = 0; i < 2; ++i) {
        // Instantiate runs before push_back adds its result, so the first button sees an empty
        // list and takes place 0, and the second takes place 1.
        tab.brushElements.push_back(tab.GetWorld()
                                        .Instantiate(tab.brushTemplate, tab.brushParent)
                                        ->GetComponent<BrushElement>());
    }
    return tab;
}

FileTapMenu& BuildFileTab(Object& area, Object& panels, MapToolController& controller) {
    auto& tab = AddTab<FileTapMenu>(area, panels, "File", 0);
    tab.controller = &controller;
    Object& panel = *tab.contentPanel;
    // The first text agrees with the controller's starting mode, MapToolMode::Pack.
    tab.modeText = &UiParts::AddText(panel, "modeText", "Pack Mode", 48, {600, 70}, {0, 115},
                                     UiPalette::kTitle);
    // Four columns about 257 apart hold items 235 wide, leaving some 21 between them. The rows are
    // 115 apart for a height of 100, and the lower one ends at -155, inside the panel's edge at
    // -165.
    const Vec2 size{235, 100};
    constexpr float kFirstRow = 10;
    constexpr float kSecondRow = -105;
    tab.setEmptyButton = &UiParts::AddTextButton(panel, "setEmptyButton", "Clear", size,
                                                 {-385, kFirstRow}, UiPalette::kCloseButton);
    tab.modeButton = &UiParts::AddTextButton(panel, "modeButton", "Mode", size, {-128, kFirstRow},
                                             UiPalette::kSwitchOn);
    tab.saveButton = &UiParts::AddTextButton(panel, "saveButton", "Save", size, {128, kFirstRow},
                                             UiPalette::kPrimaryButton);
    tab.loadButton = &UiParts::AddTextButton(panel, "loadButton", "Load", size, {385, kFirstRow},
                                             UiPalette::kSecondaryButton);
    tab.undoButton = &UiParts::AddTextButton(panel, "undoButton", "Undo", size, {-385, kSecondRow},
                                             UiPalette::kSecondaryButton);
    tab.redoButton = &UiParts::AddTextButton(panel, "redoButton", "Redo", size, {-128, kSecondRow},
                                             UiPalette::kSecondaryButton);
    tab.newPackInput = &Controls::TextBox(panel, "newPackInput", size, {128, kSecondRow}, "");
    // StartNewPack accepts letters and digits in a key, so the field is limited to the same
    // characters.
    tab.newPackInput->SetContentType(Engine::UI::InputField::ContentType::Alphanumeric);
    tab.newPackButton = &UiParts::AddTextButton(panel, "newPackButton", "New pack", size,
                                                {385, kSecondRow}, UiPalette::kPrimaryButton);
    return tab;
}

QuestTapMenu& BuildQuestTab(Object& area, Object& panels, MapToolController& controller) {
    auto& tab = AddTab<QuestTapMenu>(area, panels, "Quest", 350);
    tab.controller = &controller;
    Object& panel = *tab.contentPanel;
    tab.addButton = &UiParts::AddTextButton(panel, "addQuestButton", "Add", {200, 76}, {-390, 120},
                                            UiPalette::kPrimaryButton);
    tab.removeButton = &UiParts::AddTextButton(panel, "removeLastQuestButton", "Remove", {200, 76},
                                               {-170, 120}, UiPalette::kCloseButton);
    // The box reaches from -165, the panel's lower edge, up to 75. The Add and Remove buttons end
    // at 120 - 38 = 82, so a taller box would run under them.
    tab.rowParent = &UiParts::AddChild(panel, "Rows", {1000, 240}, {0, -45});
    // The scroller works on the tab's rows and so needs the pointer back to it.
    tab.rowParent->AddComponent<QuestRowsScroller>()->tab = &tab;
    tab.rowTemplate = QuestRowTemplate(&tab.rows);
    // One row exists from the start. It is built while the list is empty and so takes the top
    // place; a row made after it takes the second.
    tab.rows.push_back(
        tab.GetWorld().Instantiate(tab.rowTemplate, tab.rowParent)->GetComponent<QuestElement>());
    return tab;
}

void BuildValueControls(Object& area, MapToolController& controller) {
    // The background is centred on row 1 at 700 and reaches from 535 to 865, which covers the rows
    // at 800, 700 and 600.
    UiParts::AddImage(area, "Controls Panel", "UI_Panel", {1060, 330}, {0, kTopRow - kRowStep},
                      UiPalette::kPanel, true);
    const auto at = [](float column, int row) { return Vec2{column, kTopRow - row * kRowStep}; };
    controller.packNameControl =
        &ValueControlParts::AddListControl(area, "packNameControl", "Pack", at(kLeftColumn, 0));
    // The picture's sides stop at the limits; the level grows as far as the designer steps.
    controller.widthControl =
        &ValueControlParts::AddIntControl(area, "widthControl", "Width", at(kLeftColumn, 1));
    controller.widthControl->SetBoundType(Bound::Clamp);
    controller.heightControl =
        &ValueControlParts::AddIntControl(area, "heightControl", "Height", at(kLeftColumn, 2));
    controller.heightControl->SetBoundType(Bound::Clamp);
    // Level stands in the same place as Width, and Hard below it in the same place as Height. The
    // picture's pair and the level's pair can therefore not be on screen together, and a control
    // moved here has to be checked against both modes.
    controller.levelControl =
        &ValueControlParts::AddIntControl(area, "levelControl", "Level", at(kLeftColumn, 1));
    controller.levelControl->SetBoundType(Bound::Expand_Increase);
    controller.hardModeControl =
        &ValueControlParts::AddBoolControl(area, "hardModeControl", "Hard", at(kLeftColumn, 2));
    controller.difficultyControl = &ValueControlParts::AddFloatSliderControl(
        area, "difficultyControl", "Difficulty", at(kRightColumn, 0));
    controller.hiddenCountControl = &ValueControlParts::AddIntControl(
        area, "hiddenCountControl", "Hidden", at(kRightColumn, 1));
    controller.hiddenCountControl->SetBoundType(Bound::Clamp);
    controller.tileCountText = &UiParts::AddText(area, "tileCountText", "C:0", 44, {400, 80},
                                                 at(kRightColumn, 2), UiPalette::kTitle);
    // Above the controls: the record with its unsaved mark, and what the last save said.
    controller.recordText = &UiParts::AddText(area, "recordText", "", 36, {640, 60},
                                              {-200, kTopRow + 110}, UiPalette::kLightLabel);
    controller.recordText->SetAlignment(Engine::UI::TextAnchor::MiddleLeft);
    // The record text spans -520 to 120 and the status text 120 to 520, so they meet at 120.
    // Aligned to opposite sides and shrunk to fit, a long pack name or message does not run into
    // the other.
    controller.recordText->SetShrinkToFit(true);
    controller.statusText = &UiParts::AddText(area, "statusText", "", 32, {400, 60},
                                              {320, kTopRow + 110}, UiPalette::kLightLabel);
    controller.statusText->SetAlignment(Engine::UI::TextAnchor::MiddleRight);
    controller.statusText->SetShrinkToFit(true);
}

void BuildGrid(Object& area, MapToolController& controller) {
    // The board's size is read once, here, so the config must hold its final values before the
    // grid is built.
    const Vec2 board{static_cast<float>(controller.config.BoardTotalWidth()),
                     static_cast<float>(controller.config.BoardTotalHeight())};
    // The frame is 30 larger than the board in both directions, which shows as a border of 15 on
    // each side. It is kept out of raycasts so that it takes no press meant for a cell.
    UiParts::AddImage(area, "Board", "UI_Panel", board + Vec2{30, 30}, kGridCenter, UiPalette::kBar,
                      true)
        .SetRaycastTarget(false);
    // The same size and centre as the board inside the frame; changing one without the other would
    // move the cells off their frame.
    auto* grid =
        UiParts::AddChild(area, "blockContainer", board, kGridCenter).AddComponent<MapGridView>();
    UiParts::Bind(*grid, UiPalette::kArt);
    controller.gridView = grid;
}

// Keeps the order of the periods and any repeated key; EditorPackKeys relies on that order and
// drops the repeats.
std::vector<std::string> PeriodPackKeys() {
    std::vector<std::string> keys;
    for (const auto& period : GameConfig::Current().PackPeriods())
        keys.push_back(period.key);
    return keys;
}

}  // namespace

// The scene argument is not used: everything is created in the current world, so that has to be
// the one the editor is to appear in.
void BuildMapToolScene(Engine::Scene&) {
    Engine::World& world = Engine::World::Current();
    // The toast popup is registered before any component is made, so its template is known by the
    // time one asks for a message.
    PopupConfig::Main().Register(PopupType::Popup_MapTool_Toast_Message,
                                 MakeToastMessagePopupTemplate());

    Object* backdrop = AddCanvas(world, "Background Canvas", 0);
    UiParts::Stretch(*UiParts::AddImage(*backdrop, "Background", "Background_Default", {}, {},
                                        UiPalette::kBackground)
                          .GetObject());
    Object* canvas = AddCanvas(world, "Map Tool Canvas", 1);
    Object& area = UiParts::AddStretched(*canvas, "Map Tool Area");

    Object* popupCanvas = AddCanvas(world, "Popup Canvas", 100);
    // The popup controller is an object of its own and is told to use the popup canvas, whose
    // order of 100 puts messages above the editor.
    auto* popups = world.CreateObject("Popup Controller")->AddComponent<PopupController>();
    popups->SetPopupCanvasTransform(&UiParts::AddStretched(*popupCanvas, "Popups"));

    // Messages, controller and keyboard share this object, while the controls they work with live
    // under the canvas and are reached through pointers.
    Object* holder = world.CreateObject("Map Tool Controller");
    auto* messages = holder->AddComponent<EditorMessages>();
    auto* controller = holder->AddComponent<MapToolController>();
    controller->messages = messages;
    controller->assetFolder = Engine::Paths::AssetData();
    controller->periodPackKeys = PeriodPackKeys();
    BuildValueControls(area, *controller);
    BuildGrid(area, *controller);

    // Parent of the background image and of the tab panels, which are stretched over it.
    Object& panels = UiParts::AddChild(area, "Bottom Menu", kPanelSize, kPanelCenter);
    UiParts::AddImage(panels, "Panel", "UI_Panel", kPanelSize, {}, UiPalette::kPanel, true);
    auto* menu = area.AddComponent<TapMenuControl>();
    BrushTapMenu& brushTab = BuildBrushTab(area, panels, *controller);
    FileTapMenu& fileTab = BuildFileTab(area, panels, *controller);
    QuestTapMenu& questTab = BuildQuestTab(area, panels, *controller);
    // Lists the tabs from left to right as they stand on screen, and is filled before the menu is
    // asked to select one.
    menu->elements = {&brushTab, &fileTab, &questTab};
    controller->tapMenuControl = menu;
    // The editor opens on its brushes, ready to paint.
    menu->Select(brushTab);

    // Added last because it needs the menu and the tabs. It gets the same messages object as the
    // controller, so a message the controller opens also stops the keys. The quest tab is not
    // passed on, as no key acts on it directly.
    auto* keyboard = holder->AddComponent<MapToolKeyboard>();
    keyboard->tapMenu = menu;
    keyboard->brushTab = &brushTab;
    keyboard->fileTab = &fileTab;
    keyboard->messages = messages;
}

}  // namespace PuzzleGame::MapTool
