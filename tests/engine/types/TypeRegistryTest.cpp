/*
 * Registers a small family of interfaces, classes and enums, then checks what the registry answers
 * about them: lookup by name, inheritance, creation, attributes and enum text. The classes are
 * shaped so that relations must be followed through several levels and so that pointers to bases
 * differ from pointers to the whole object. The registrations at namespace scope feed one registry
 * that the tests read through static calls. Their order is part of the expected results, so moving
 * or adding a registration can change what a test sees.
 */
#include "engine/types/TypeRegistry.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace RegTest {

struct IService {
    virtual ~IService() = default;
    virtual int Id() const = 0;
};
struct IPausable {
    virtual ~IPausable() = default;
};
// Reached only through IPausable's registration.
struct ITicking : IPausable {};

struct ServiceBase : IService {
    int Id() const override { return 1; }
};
// IService is not the first base, so the upcast must move the pointer.
struct Padding {
    double pad[3] = {1, 2, 3};
    virtual ~Padding() = default;
};
// Gets IService through ServiceBase and IPausable through ITicking, so neither is a direct base.
struct AudioService : Padding, ServiceBase, ITicking {
    int Id() const override { return 7; }
};
// The pure Run keeps this type from being created, while NetService below implements it and can
// be.
struct AbstractService : ServiceBase {
    virtual void Run() = 0;
};
struct NetService : AbstractService {
    void Run() override {}
};
struct Outer {
    struct Inner {
        int value = 0;
    };
};

struct AssetPathAttribute {
    std::string path;
};
struct SerializationKeyAttribute {
    std::string key;
};

enum class Danger { Safe = 0, Low = 1, Medium = 2, Hard = 3 };
// Hint and HintAlias share 74 on purpose, to test naming and parsing of duplicate values.
enum class MessageType { None = 0, Welcome = 5, Hint = 74, HintAlias = 74 };

ENGINE_INTERFACE(IService, "Game.Services.IService");
ENGINE_INTERFACE(IPausable, "Game.IPausable");
ENGINE_INTERFACE(ITicking, "Game.ITicking").Implements<IPausable>();
ENGINE_TYPE(ServiceBase, "Game.Services.ServiceBase")
    .Implements<IService>()
    .Attribute(AssetPathAttribute{"Singletons/Base"})
    .Attribute(SerializationKeyAttribute{"base-key"});
// Names just the direct links. IService and IPausable are found by following ServiceBase and
// ITicking, and Padding is left out of the registration.
ENGINE_TYPE(AudioService, "Game.Services.AudioService").Base<ServiceBase>().Implements<ITicking>();
ENGINE_TYPE(AbstractService, "Game.Services.AbstractService").Base<ServiceBase>();
ENGINE_TYPE(NetService, "Game.Services.NetService").Base<AbstractService>();
// The extra first argument is a plain identifier, which Outer::Inner is not. The "+" in the full
// name separates the nested type from its outer one, so the short name is "Inner".
ENGINE_TYPE_AS(Outer_Inner, Outer::Inner, "Game.Outer+Inner").Field("value", &Outer::Inner::value);
ENGINE_ENUM(Danger, "Game.Danger", Safe, Low, Medium, Hard);
ENGINE_ENUM(MessageType, "Game.MessageType", None, Welcome, Hint, HintAlias);

}  // namespace RegTest

namespace {
using namespace RegTest;
using Engine::TypeRegistry;

TEST(TypeRegistry, NamesAndLookups) {
    const auto* inner = TypeRegistry::Find<Outer::Inner>();
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->FullName(), "Game.Outer+Inner");
    EXPECT_EQ(inner->Name(), "Inner");
    EXPECT_EQ(TypeRegistry::FindByFullName("Game.Services.AudioService"), TypeRegistry::Find<AudioService>());
    EXPECT_EQ(TypeRegistry::FindByName("AudioService"), TypeRegistry::Find<AudioService>());
    EXPECT_EQ(TypeRegistry::FindByAnyName("NetService"), TypeRegistry::Find<NetService>());
    // Lookup by name is case-sensitive.
    EXPECT_EQ(TypeRegistry::FindByFullName("Game.Services.audioservice"), nullptr);
    EXPECT_EQ(TypeRegistry::FindByName("Missing"), nullptr);
    EXPECT_TRUE(TypeRegistry::Find<IService>()->IsInterface());
}

TEST(TypeRegistry, ModulesAreRootNamespaces) {
    EXPECT_EQ(TypeRegistry::ModuleOf(*TypeRegistry::Find<Outer::Inner>()), "Game");
    const auto modules = TypeRegistry::Modules();
    // Many types share the root "Game", yet the module is listed once.
    EXPECT_EQ(std::count(modules.begin(), modules.end(), "Game"), 1);
    const auto game = TypeRegistry::ModuleTypes("Game");
    EXPECT_NE(std::find(game.begin(), game.end(), TypeRegistry::Find<NetService>()), game.end());
    // rfind with position 0 can match just at the start, so this is a prefix test.
    for (const auto* t : game) EXPECT_EQ(t->FullName().rfind("Game.", 0), 0u) << t->FullName();
    EXPECT_TRUE(TypeRegistry::ModuleTypes("NoSuchModule").empty());
}

TEST(TypeRegistry, IsAThroughBasesAndInterfaces) {
    struct Case {
        std::type_index type, base;
        bool expected;
    };
    const Case cases[] = {
        {typeid(AudioService), typeid(AudioService), true}, {typeid(AudioService), typeid(ServiceBase), true},
        {typeid(AudioService), typeid(IService), true},   // through the base class's interface
        {typeid(AudioService), typeid(IPausable), true},  // through an interface's interface
        {typeid(NetService), typeid(IService), true},       {typeid(NetService), typeid(IPausable), false},
        {typeid(ServiceBase), typeid(AudioService), false}, {typeid(IService), typeid(ServiceBase), false},
    };
    for (auto& c : cases)
        EXPECT_EQ(TypeRegistry::IsA(c.type, c.base), c.expected) << c.type.name() << " / " << c.base.name();

    const auto* audio = TypeRegistry::Find<AudioService>();
    EXPECT_TRUE(audio->IsExactly<AudioService>());
    EXPECT_FALSE(audio->IsExactly<ServiceBase>());
    AudioService a;
    const ServiceBase& asBase = a;
    EXPECT_EQ(TypeRegistry::TypeOf(asBase), audio);  // dynamic type
    std::vector<std::string> ifaces;
    for (auto* i : audio->AllInterfaces()) ifaces.push_back(i->FullName());
    // Direct interfaces come first, then the one from the base class, then the parent of ITicking.
    EXPECT_EQ(ifaces, (std::vector<std::string>{"Game.ITicking", "Game.Services.IService", "Game.IPausable"}));
}

TEST(TypeRegistry, CreateByNameAdjustsInterfacePointers) {
    auto svc = TypeRegistry::Create<IService>("Game.Services.AudioService");
    ASSERT_NE(svc, nullptr);
    EXPECT_EQ(svc->Id(), 7);  // a wrong pointer adjustment would call through a bad vtable
    // The short name works here as well as the full one. The cast back shows that the IPausable
    // pointer belongs to a real AudioService.
    auto pausable = TypeRegistry::Create<IPausable>("AudioService");
    ASSERT_NE(pausable, nullptr);
    EXPECT_NE(dynamic_cast<AudioService*>(pausable.get()), nullptr);

    EXPECT_EQ(TypeRegistry::Create<IPausable>("NetService"), nullptr);  // not a IPausable
    // An abstract class, an interface and an unknown name each give null rather than an error the
    // caller must catch.
    EXPECT_EQ(TypeRegistry::Create("Game.Services.AbstractService"), nullptr);
    EXPECT_EQ(TypeRegistry::Create("Game.Services.IService"), nullptr);
    EXPECT_EQ(TypeRegistry::Create("Nope"), nullptr);
}

TEST(TypeRegistry, ConcreteSubclassesInRegistrationOrder) {
    std::vector<std::string> names;
    for (auto* t : TypeRegistry::ConcreteTypesAssignableTo<IService>()) names.push_back(t->Name());
    // AbstractService is skipped because it cannot be created. The rest follow the order of the
    // ENGINE_TYPE lines above.
    EXPECT_EQ(names, (std::vector<std::string>{"ServiceBase", "AudioService", "NetService"}));
    auto all = TypeRegistry::CreateAllAssignableTo<ServiceBase>();
    // ServiceBase counts as assignable to itself, which makes three objects with AudioService at
    // index 1.
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[1]->Id(), 7);
}

TEST(TypeRegistry, OwnAndInheritedAttributes) {
    const auto* audio = TypeRegistry::Find<AudioService>();
    // Without the flag the search stops at the type itself. Passing true goes on to ServiceBase,
    // which holds the attribute.
    EXPECT_EQ(audio->GetAttribute<AssetPathAttribute>(), nullptr);
    ASSERT_NE(audio->GetAttribute<AssetPathAttribute>(true), nullptr);
    EXPECT_EQ(audio->GetAttribute<AssetPathAttribute>(true)->path, "Singletons/Base");
    EXPECT_EQ(TypeRegistry::Find<ServiceBase>()->GetAttribute<SerializationKeyAttribute>()->key, "base-key");
}

TEST(TypeRegistry, EnumNamesAndParse) {
    EXPECT_EQ(TypeRegistry::EnumName(Danger::Medium), "Medium");
    // A value with no name prints as its number, but parsing refuses numeric text, even "2" which
    // matches Medium. Text written for an unnamed value therefore does not parse back.
    EXPECT_EQ(TypeRegistry::EnumName(static_cast<Danger>(9)), "9");
    EXPECT_EQ(TypeRegistry::EnumParse<Danger>("Hard"), Danger::Hard);
    EXPECT_EQ(TypeRegistry::EnumParse<Danger>("hard"), std::nullopt);
    EXPECT_EQ(TypeRegistry::EnumParse<Danger>("hard", true), Danger::Hard);
    EXPECT_EQ(TypeRegistry::EnumParse<Danger>("2"), std::nullopt);
    EXPECT_EQ(TypeRegistry::EnumParse<Danger>(""), std::nullopt);
    // Two names for one value: the first names it, both parse.
    EXPECT_EQ(TypeRegistry::EnumName(MessageType::Hint), "Hint");
    // The enumerators are equal in C++, so the alias parses to the same value as Hint.
    EXPECT_EQ(TypeRegistry::EnumParse<MessageType>("HintAlias"), MessageType::Hint);
    const auto* e = TypeRegistry::Find<Danger>();
    ASSERT_EQ(e->EnumMembers().size(), 4u);
    EXPECT_EQ(e->EnumMembers()[3].name, "Hard");
    EXPECT_EQ(e->FullName(), "Game.Danger");
}

}  // namespace
