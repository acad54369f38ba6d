#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

namespace {

using Engine::Object;
using Engine::World;

// What "active in the hierarchy" means, walked from the flags every time.
bool ActiveByWalk(const Object& object) {
    for (const Object* node = &object; node; node = node->Parent()) {
        if (!node->ActiveSelf())
            return false;
    }
    return true;
}

// Counts its updates, so a test sees whether the frame loop thinks it is active.
struct Ticker : Engine::Component {
    int updates = 0;
    void Update() override { ++updates; }
};

// A tree root > a > b > c and a second root r; the test gives every object a ticker.
struct Forest {
    World world;
    Object* root = world.CreateObject("root");
    Object* a = world.CreateObject("a", root);
    Object* b = world.CreateObject("b", a);
    Object* c = world.CreateObject("c", b);
    Object* r = world.CreateObject("r");

    // Every object of the scene, each before its children.
    std::vector<Object*> All() const {
        std::vector<Object*> all;
        std::function<void(Object*)> visit = [&](Object* object) {
            all.push_back(object);
            for (std::size_t i = 0; i < object->ChildCount(); ++i)
                visit(object->Child(i));
        };
        for (std::size_t i = 0; i < world.ActiveScene()->RootCount(); ++i)
            visit(world.ActiveScene()->Root(i));
        return all;
    }

    // Runs a frame and tells, for each object, whether its ticker updated in it.
    std::vector<bool> UpdatedInAFrame() {
        const std::vector<Object*> all = All();
        std::vector<int> before;
        for (Object* object : all)
            before.push_back(object->GetComponent<Ticker>()->updates);
        world.RunFrame();
        std::vector<bool> updated;
        for (std::size_t i = 0; i < all.size(); ++i)
            updated.push_back(all[i]->GetComponent<Ticker>()->updates > before[i]);
        return updated;
    }
};

struct HierarchyStep {
    const char* what;
    std::function<void(Forest&)> change;
};

class ActiveInHierarchyTest : public ::testing::TestWithParam<std::vector<HierarchyStep>> {};

// After every change of an active flag or a parent, each object answers as the walk over its
// parents does, and the frame loop updates exactly the objects that answer true.
TEST_P(ActiveInHierarchyTest, AgreesWithItsParentsAfterEveryChange) {
    Forest forest;
    for (Object* object : forest.All())
        object->AddComponent<Ticker>();
    forest.world.RunFrame();  // everything starts
    for (const HierarchyStep& step : GetParam()) {
        step.change(forest);
        std::vector<bool> expected;
        for (Object* object : forest.All()) {
            EXPECT_EQ(object->ActiveInHierarchy(), ActiveByWalk(*object))
                << step.what << ": " << object->Name();
            expected.push_back(ActiveByWalk(*object));
        }
        EXPECT_EQ(forest.UpdatedInAFrame(), expected) << step.what;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Changes, ActiveInHierarchyTest,
    ::testing::Values(
        std::vector<HierarchyStep>{
            {"the root goes off", [](Forest& f) { f.root->SetActive(false); }},
            {"a middle object goes off too", [](Forest& f) { f.b->SetActive(false); }},
            {"the root comes back, b stays off", [](Forest& f) { f.root->SetActive(true); }},
            {"b comes back", [](Forest& f) { f.b->SetActive(true); }}},
        std::vector<HierarchyStep>{
            {"r goes off", [](Forest& f) { f.r->SetActive(false); }},
            {"b moves under the inactive r", [](Forest& f) { f.b->SetParent(f.r); }},
            {"c moves back under the active a", [](Forest& f) { f.c->SetParent(f.a); }},
            {"b becomes a root", [](Forest& f) { f.b->SetParent(nullptr); }},
            {"r, off, moves under c", [](Forest& f) { f.r->SetParent(f.c); }},
            {"r comes on under c", [](Forest& f) { f.r->SetActive(true); }}},
        std::vector<HierarchyStep>{
            {"a goes off", [](Forest& f) { f.a->SetActive(false); }},
            {"a child is made under the inactive c",
             [](Forest& f) { f.world.CreateObject("late", f.c)->AddComponent<Ticker>(); }},
            {"the inactive a moves under r", [](Forest& f) { f.a->SetParent(f.r); }},
            {"a comes on under r", [](Forest& f) { f.a->SetActive(true); }},
            {"r goes off, taking a along", [](Forest& f) { f.r->SetActive(false); }}}));

TEST(ActiveInHierarchy, TemplateThatSwitchesPartsOffWakesOnlyTheActiveOnes) {
    World world;
    Object* hidden = nullptr;
    Object* shown = nullptr;
    const Engine::Template prefab{"Panel", [&](Object& root) {
                                      hidden = world.CreateObject("Hidden", &root);
                                      hidden->AddComponent<Ticker>();
                                      shown = world.CreateObject("Shown", hidden);
                                      shown->AddComponent<Ticker>();
                                      hidden->SetActive(false);  // during the construction
                                      shown->SetParent(&root);
                                  }};
    world.Instantiate(prefab);
    world.RunFrame();
    EXPECT_FALSE(hidden->ActiveInHierarchy());
    EXPECT_TRUE(shown->ActiveInHierarchy());
    EXPECT_EQ(hidden->GetComponent<Ticker>()->updates, 0);
    EXPECT_EQ(shown->GetComponent<Ticker>()->updates, 1);
}

// Records the order in which the frame loop updates its components.
struct Named : Engine::Component {
    Named(std::vector<std::string>& journal, std::string name)
        : journal(journal), name(std::move(name)) {}
    void Update() override { journal.push_back(name); }
    std::vector<std::string>& journal;
    std::string name;
};

TEST(Registry, KeepsCreationOrderAndCountsThroughDestructions) {
    std::vector<std::string> journal;
    World world;
    Object* first = world.CreateObject("first");
    first->AddComponent<Named>(journal, "1");
    Object* second = world.CreateObject("second");
    auto* doomed = second->AddComponent<Named>(journal, "2");
    second->AddComponent<Named>(journal, "3");
    world.CreateObject("fourth")->AddComponent<Named>(journal, "4");
    world.RunFrame();
    EXPECT_EQ(journal, (std::vector<std::string>{"1", "2", "3", "4"}));

    world.Destroy(doomed);  // at the frame's next step
    world.DestroyImmediate(first);
    EXPECT_EQ(world.LiveComponentCount(), 3u);  // the immediate one counts as gone at once
    world.CreateObject("fifth")->AddComponent<Named>(journal, "5");
    EXPECT_EQ(world.LiveComponentCount(), 4u);
    journal.clear();
    world.RunFrame();
    EXPECT_EQ(journal, (std::vector<std::string>{"3", "4", "5"}));
    EXPECT_EQ(world.LiveComponentCount(), 3u);

    world.RunFrame();  // nothing destroyed: the order holds as it was
    EXPECT_EQ(journal, (std::vector<std::string>{"3", "4", "5", "3", "4", "5"}));
}

TEST(Components, LookupsByAFinalTypeFindExactlyThatType) {
    World world;
    Object* root = world.CreateObject("root");
    root->AddComponent<Engine::UI::Image>();
    auto* canvas = root->AddComponent<Engine::UI::Canvas>();
    Object* child = world.CreateObject("child", root);
    auto* inner = child->AddComponent<Engine::UI::Canvas>();
    world.CreateObject("plain", root)->AddComponent<Engine::UI::Image>();

    EXPECT_EQ(root->GetComponent<Engine::UI::Canvas>(), canvas);
    EXPECT_EQ(child->GetComponentInParent<Engine::UI::Canvas>(), inner);
    EXPECT_EQ(root->Find("plain")->GetComponent<Engine::UI::Canvas>(), nullptr);
    std::vector<Engine::UI::Canvas*> all;
    root->GetComponentsInChildren(all);
    EXPECT_EQ(all, (std::vector<Engine::UI::Canvas*>{canvas, inner}));

    world.Destroy(canvas);
    world.RunFrame();
    EXPECT_EQ(root->GetComponent<Engine::UI::Canvas>(), nullptr);
    EXPECT_NE(root->GetComponent<Engine::UI::Image>(), nullptr);  // a cast still finds the rest
}

}  // namespace
