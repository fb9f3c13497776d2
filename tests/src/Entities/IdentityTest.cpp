// Entity identity: ids assigned at creation, collisions, stale holders, re-keying and id generation.
#include <gtest/gtest.h>

#include <limits>
#include <optional>

#include "EntityWorld.h"
#include "Game/Core/ECS/Components/InstanceHandlerId.h"

using namespace EntityTests;
using Game::Core::Development::Components::FitHandlerId;

namespace {

// Drives the identity system by spawning entities with chosen ids while scripted random draws
// decide which way a new id goes. A draw above one half takes the highest registered id plus one,
// otherwise the lowest minus one. The script must be set before the call that uses it, and a
// colliding spawn already draws. A log listener gathers messages so the tests can check which
// object each one points at.
class Identity : public EntityWorld {
protected:
    Identity() {
        // The base constructor has already opened the game, so messages from that first opening
        // are not collected; those from a later Restart are.
        listener_ = Engine::Debug::AddListener([this](const Engine::LogMessage& m) { messages_.push_back(m); });
    }
    // The listener captures this, so it has to go before messages_ is destroyed and before the
    // base destructor tears the runtime down.
    ~Identity() override { Engine::Debug::RemoveListener(listener_); }

    GameIdComponent* IdOf(GameEntity* e) { return e->Get<GameIdComponent>(); }
    // The object attached to the last message with this text.
    std::optional<const Engine::Object*> ContextOf(const std::string& text) {
        // Searches from the newest message because the collision test logs the same texts in both
        // rounds. An empty optional means no such message, which differs from a message with a
        // null context.
        for (auto it = messages_.rbegin(); it != messages_.rend(); ++it)
            if (it->text == text) return it->context;
        return std::nullopt;
    }

private:
    std::vector<Engine::LogMessage> messages_;
    std::uint64_t listener_ = 0;
};

TEST_F(Identity, AnEntityWithoutAnIdTakesItsObjectsInstanceId) {
    // An id of 0 still creates the id component, and zero counts as unset. Leaving the argument
    // out, as for Rock, creates no id component at all.
    GameEntity* e = Spawn<>("Deer", 0);
    const std::int32_t id = IdOf(e)->HandlerId();
    EXPECT_EQ(id, e->Owner()->GetInstanceID());
    EXPECT_EQ(ids->Registered(id), IdOf(e));
    // An entity without an id component is left alone.
    Spawn<>("Rock");
    EXPECT_EQ(ids->RegistryCount(), 1u);
}

TEST_F(Identity, ASecondEntityWithATakenIdIsReKeyedAndTheFirstKeepsIt) {
    for (float draw : {0.9f, 0.1f}) {
        // Empties the registry, so each round sees just 3 and 20: the new id is 20 + 1 = 21 or 3 -
        // 1 = 2.
        Restart();
        Spawn<>("Low", 3);
        GameEntity* first = Spawn<>("Fox", 20);
        // The log carries on across Restart, so errors are counted relative to this point: one for
        // the taken id, one for its holder.
        const int errors = log.Count(Engine::LogLevel::Error);
        Engine::Random::Script({draw});
        GameEntity* second = Spawn<>("Fox(Clone)", 20);
        EXPECT_EQ(IdOf(first)->HandlerId(), 20);
        EXPECT_EQ(ids->Registered(20), IdOf(first));
        const std::int32_t expected = draw > 0.5f ? 21 : 2;
        EXPECT_EQ(IdOf(second)->HandlerId(), expected);
        EXPECT_EQ(ids->Registered(expected), IdOf(second));
        EXPECT_EQ(ContextOf("[GameIdSystem] Adding Existing GameId: 20 Object: Fox(Clone)"), second->Owner());
        EXPECT_EQ(ContextOf("[GameIdSystem] Colliding with:"), first->Owner());
        EXPECT_EQ(log.Count(Engine::LogLevel::Error), errors + 2);
    }
}

TEST_F(Identity, AnIdWhoseHolderWasDestroyedIsTakenOverSilently) {
    GameEntity* old = Spawn<>("Tree", 8);
    runtime->Destroy(old->Owner());
    // Destroy takes effect during the frame; without it the old holder would still be alive and
    // the next spawn would collide.
    Frame();
    GameEntity* next = Spawn<>("Tree", 8);
    EXPECT_EQ(IdOf(next)->HandlerId(), 8);
    EXPECT_EQ(ids->Registered(8), IdOf(next));
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0);
}

TEST_F(Identity, GeneratedIdsExtendTheRegisteredRangeEitherWayEvenly) {
    Spawn<>("A", -5);
    Spawn<>("B", 40);
    GameEntity* stale = Spawn<>("C", 90);
    runtime->Destroy(stale->Owner());
    Frame();
    // One draw per call, over the range -5 to 90. GenerateId registers nothing, so the range stays
    // put and the same id can come out twice.
    Engine::Random::Script({0.75f, 0.25f, 0.5f, 1.0f, 0.0f});
    EXPECT_EQ(ids->GenerateId(), 91);  // stale entries count
    EXPECT_EQ(ids->GenerateId(), -6);
    EXPECT_EQ(ids->GenerateId(), -6);  // one half goes down
    EXPECT_EQ(ids->GenerateId(), 91);
    EXPECT_EQ(ids->GenerateId(), -6);
}

TEST_F(Identity, ReKeyingDropsTheOldEntryAndGeneratesAroundTheOthers) {
    for (auto [draw, expected] : {std::pair{0.8f, 13}, std::pair{0.2f, 2}}) {
        Restart();
        Spawn<>("A", 3);
        GameEntity* tamed = Spawn<>("Wolf", 7);
        Spawn<>("C", 12);
        Engine::Random::Script({draw});
        ids->Reinitialize(IdOf(tamed));
        // The other ids are 3 and 12, giving 12 + 1 = 13 or 3 - 1 = 2.
        EXPECT_EQ(IdOf(tamed)->HandlerId(), expected);
        EXPECT_EQ(ids->Registered(7), nullptr);
        EXPECT_EQ(ids->Registered(expected), IdOf(tamed));
        EXPECT_EQ(ids->RegistryCount(), 3u);
    }
}

TEST_F(Identity, WithNothingElseRegisteredIdsStillDiffer) {
    Engine::Random::Script({0.9f, 0.1f});
    // An empty registry counts from zero, and the step of one either way keeps the result off 0,
    // which means unset.
    EXPECT_EQ(ids->GenerateId(), 1);
    EXPECT_EQ(ids->GenerateId(), -1);

    GameEntity* only = Spawn<>("Pet", 50);
    Engine::Random::Script({0.9f});
    ids->Reinitialize(IdOf(only));
    // With no other entry the entity's own id is the base: 50 + 1 = 51, and the next low draw
    // gives 51 - 1 = 50.
    EXPECT_EQ(IdOf(only)->HandlerId(), 51);
    Engine::Random::Script({0.1f});
    ids->Reinitialize(IdOf(only));
    EXPECT_EQ(IdOf(only)->HandlerId(), 50);
    EXPECT_EQ(ids->Registered(50), IdOf(only));

    IdOf(only)->SetHandlerId(0);
    ids->Reinitialize(IdOf(only));
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, "Try To Reinitialize not inited GameId"));
    EXPECT_EQ(IdOf(only)->HandlerId(), 0);
}

TEST_F(Identity, IdsAtTheEndsOfTheRangeAreNeverWrapped) {
    EXPECT_EQ(FitHandlerId(std::numeric_limits<std::int32_t>::max()), std::numeric_limits<std::int32_t>::max());
    // 2^31 is one above the largest 32-bit value, and the next line is one below the smallest;
    // both give no id instead of a wrapped one.
    EXPECT_EQ(FitHandlerId(std::int64_t{1} << 31), std::nullopt);
    EXPECT_EQ(FitHandlerId(-(std::int64_t{1} << 31) - 1), std::nullopt);

    Spawn<>("Top", std::numeric_limits<std::int32_t>::max());
    Spawn<>("Low", 10);
    Engine::Random::Script({0.9f});
    // The draw of 0.9 asks for the maximum plus one, which does not fit, so the lower side is
    // used: 10 - 1 = 9.
    EXPECT_EQ(ids->GenerateId(), 9);  // the upper branch would leave the range
}

}  // namespace
