/*
 * Loads JSON files from a temporary asset folder through the resource manager and checks the
 * progress values and the asset handed over. The fixture points the global asset path at its
 * folder and supplies a coroutine manager living in its world. Load starts a request, then runs
 * frames until the completion callback fires or ten seconds pass. What the callbacks reported
 * comes back as an Outcome for the tests to judge.
 */
#include "framework/ResourcesAssetManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/Json.h"
#include "platform/Object.h"
#include "platform/Paths.h"
#include "platform/World.h"
#include "support/TempDir.h"

namespace {

// A resource type: a JSON object with a "name".
struct NamedAsset {
    std::string name;
    // Returns null when the text does not parse, is no object or has no name. The checks run in
    // this order because the later ones need a parsed object: "[1, 2, 3]" parses but stops at the
    // second.
    static std::shared_ptr<NamedAsset> FromResourceText(const std::string& text) {
        const auto json = Engine::ParseJson(text);
        if (!json || !json->is_object() || !json->contains("name"))
            return nullptr;
        return std::make_shared<NamedAsset>(NamedAsset{(*json)["name"].get<std::string>()});
    }
};

class ResourcesAssetManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The asset path is global, so the old value is kept for TearDown to put back.
        previous_ = Engine::Paths::AssetData();
        Engine::Paths::SetAssetData(folder_.Path());
        std::filesystem::create_directories(folder_ / "Resources");
        coroutines_ =
            world_.CreateObject("Routines")->AddComponent<Quillo::Util::CoroutineManager>();
    }
    void TearDown() override { Engine::Paths::SetAssetData(previous_); }

    // A null asset alone is ambiguous; completed tells a load that ended without an asset from one
    // that has not ended.
    struct Outcome {
        std::vector<float> progress;
        bool completed = false;
        std::shared_ptr<NamedAsset> asset;
    };

    Outcome Load(const std::string& name) {
        Outcome outcome;
        Quillo::Util::ResourcesAssetManager assets(coroutines_);
        assets.LoadAsset<NamedAsset>(
            name, [&](float progress) { outcome.progress.push_back(progress); },
            [&](std::shared_ptr<NamedAsset> asset) {
                outcome.completed = true;
                outcome.asset = std::move(asset);
            });
        EXPECT_FALSE(outcome.completed) << "completes on a later frame, never within the call";
        // The read runs on a worker; frames go on, with a breath each, until it is handed over.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!outcome.completed && std::chrono::steady_clock::now() < deadline) {
            world_.RunFrame();
            // The pause gives the worker time to read, so the loop does not spin through frames at
            // full speed.
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return outcome;
    }

    // Members are destroyed in reverse order, so the world and its coroutines go before the folder
    // they read from.
    TestSupport::TempDir folder_;
    Engine::World world_;
    Quillo::Util::CoroutineManager* coroutines_ = nullptr;
    std::filesystem::path previous_;
};

TEST_F(ResourcesAssetManagerTest, ReportsProgressThenHandsOverTheAsset) {
    ASSERT_TRUE(
        Engine::WriteFileAtomic(folder_ / "Resources" / "Greeting.json", R"({"name":"hello"})"));
    const Outcome outcome = Load("Greeting");
    ASSERT_TRUE(outcome.completed);
    ASSERT_TRUE(outcome.asset);
    EXPECT_EQ(outcome.asset->name, "hello");
    // At least two reports means at least one 0 before the final 1. For {0, 0, 1} the loop below
    // checks indexes 0 and 1 and leaves the last to the line above it.
    ASSERT_GE(outcome.progress.size(), 2u);
    EXPECT_EQ(outcome.progress.back(), 1.0f);
    for (std::size_t i = 0; i + 1 < outcome.progress.size(); ++i)
        EXPECT_EQ(outcome.progress[i], 0.0f);
}

TEST_F(ResourcesAssetManagerTest, AMissingResourceOrOneOfAnotherTypeGivesNull) {
    ASSERT_TRUE(Engine::WriteFileAtomic(folder_ / "Resources" / "Numbers.json", "[1, 2, 3]"));
    // The first name has no file; the second has valid JSON that FromResourceText turns down. Both
    // must still complete and report 1.
    for (const char* name : {"Missing", "Numbers"}) {
        const Outcome outcome = Load(name);
        EXPECT_TRUE(outcome.completed) << name;
        EXPECT_FALSE(outcome.asset) << name;
        EXPECT_EQ(outcome.progress.back(), 1.0f) << name;
    }
}

}  // namespace
