/*
 * Registers a small family of types and checks what can be found and created from the type
 * registry. The registrations run before the tests and their order matters, since both creation
 * and search return types in that order. Creation leaves out abstract and generic types, whereas
 * the plain type search leaves out only the base itself. The remaining tests look types up by
 * outside name, attribute, module and full name.
 */
#include "Services/Core/Fabric.h"

#include <gtest/gtest.h>

#include "Architecture/Core/Controller/AppDomainExtension.h"
#include "Services/ConcreteServices/Native/Authentication/AuthenticationManager.h"
#include "Services/Core/BaseExt.h"
#include "Services/Core/InitializationCheckService.h"
#include "Services/Core/OutsideClassNameLibrary.h"
#include "Services/Core/ServiceTypesCache.h"
#include "Services/Core/TypeEx.h"

using namespace Services::Core;

namespace FabricTests {
class Behaviour {
public:
    virtual ~Behaviour() = default;
    virtual std::string Name() const = 0;
};
// Second is declared and registered ahead of First, so a result sorted by name would fail the
// order checks.
class Second : public Behaviour {
public:
    std::string Name() const override { return "Second"; }
};
class First : public Behaviour {
public:
    std::string Name() const override { return "First"; }
};
// Concrete and derived from Behaviour, yet skipped by Fabric because its registration carries the
// generic attribute; the type searches still return it.
template <class T>
class Generic : public Behaviour {
public:
    std::string Name() const override { return "Generic"; }
};
// Abstract and without a derived class, so asking Fabric for its family has to give an empty list
// instead of an error.
class Lonely {
public:
    virtual ~Lonely() = default;
    virtual void F() = 0;
};
struct Named {};
}  // namespace FabricTests

using namespace FabricTests;
ENGINE_TYPE_AS(FT_Behaviour, Behaviour, "FabricTests.Behaviour");
ENGINE_TYPE_AS(FT_Second, Second, "FabricTests.Second").Base<Behaviour>();
// The registered name uses the backtick form with the argument in brackets, and the attribute is
// what marks the type as generic.
ENGINE_TYPE_AS(FT_Generic, Generic<int>, "FabricTests.Generic`1[System.Int32]")
    .Base<Behaviour>()
    .Attribute(GenericTypeAttribute{});
ENGINE_TYPE_AS(FT_First, First, "FabricTests.First").Base<Behaviour>();
ENGINE_TYPE_AS(FT_Lonely, Lonely, "FabricTests.Lonely");
ENGINE_TYPE_AS(FT_Named, Named, "FabricTests.Named").Attribute(OutsideTypeNameAttribute("Player Health"));

TEST(FabricTest, CreatesConcreteNonGenericClassesInRegistrationOrder) {
    auto all = Fabric::CreateAllInherited<Behaviour>();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0]->Name(), "Second");
    EXPECT_EQ(all[1]->Name(), "First");
    EXPECT_TRUE(Fabric::CreateAllInherited<Lonely>().empty());
    std::vector<std::shared_ptr<Behaviour>> buffer;
    Fabric::CreateAllInherited<Behaviour>(&buffer);
    // The buffer is added to, not cleared: two objects from each call make four. Callers who reuse
    // a buffer must empty it themselves.
    Fabric::CreateAllInherited<Behaviour>(&buffer);
    EXPECT_EQ(buffer.size(), 4u);
    EXPECT_EQ(Fabric::CreateAllInherited(*Engine::TypeRegistry::Find<Behaviour>()).size(), 2u);
    EXPECT_EQ(Fabric::CreateAllInherited<Behaviour>("FabricTests").size(), 2u);
    EXPECT_TRUE(Fabric::CreateAllInherited<Behaviour>("Services").empty()) << "another module";
}

TEST(OutsideClassNameLibraryTest, NamesBothWays) {
    const Engine::TypeInfo* type = nullptr;
    EXPECT_TRUE(OutsideClassNameLibrary::TryGetType("Player Health", type));
    EXPECT_EQ(type, Engine::TypeRegistry::Find<Named>());
    EXPECT_EQ(&OutsideClassNameLibrary::GetType("Initialization Check Service"),
              Engine::TypeRegistry::Find<InitializationCheckService>());
    EXPECT_EQ(OutsideClassNameLibrary::GetOutsideName(*Engine::TypeRegistry::Find<Named>()), "Player Health");
    // The failed lookup also resets type, which still pointed at Named from the call above, so a
    // stale result can't be mistaken for a match. GetType throws for the same name instead.
    EXPECT_FALSE(OutsideClassNameLibrary::TryGetType("No Such Event", type));
    EXPECT_EQ(type, nullptr);
    EXPECT_THROW(OutsideClassNameLibrary::GetType("No Such Event"), std::out_of_range);
    std::string name;
    EXPECT_FALSE(OutsideClassNameLibrary::TryGetOutsideName(*Engine::TypeRegistry::Find<First>(), name));
}

TEST(TypeSearchTest, BasedTypesByModuleAndNames) {
    using Architecture::Core::Controller::AppDomainExtension;
    const auto* behaviour = Engine::TypeRegistry::Find<Behaviour>();
    // Registration order with the generic in the middle, where Fabric gives only the two outer
    // ones.
    const std::vector<const Engine::TypeInfo*> based = {Engine::TypeRegistry::Find<Second>(),
                                                        Engine::TypeRegistry::Find<Generic<int>>(),
                                                        Engine::TypeRegistry::Find<First>()};
    EXPECT_EQ(AppDomainExtension::GetBasedTypes<Behaviour>(), based) << "not the type itself, generics included";
    EXPECT_EQ(AppDomainExtension::GetBasedTypes(behaviour->Type(), "FabricTests"), based);
    EXPECT_TRUE(AppDomainExtension::GetBasedTypes(behaviour->Type(), "Services").empty());
    EXPECT_EQ(TypeEx::GetTypesDerivedFrom<Behaviour>(), based);
    EXPECT_EQ(AppDomainExtension::TypeByName("First"),
              std::vector<const Engine::TypeInfo*>{Engine::TypeRegistry::Find<First>()});
    EXPECT_TRUE(AppDomainExtension::TypeByName("first").empty()) << "exact names only";

    const auto generic = TypeEx::GetTypesWithAttribute<GenericTypeAttribute>();
    // Searches for the entry instead of comparing the whole list, as other registered types may
    // carry the attribute too.
    EXPECT_NE(std::find(generic.begin(), generic.end(), Engine::TypeRegistry::Find<Generic<int>>()), generic.end());
    EXPECT_EQ(TypeEx::AllTypes().size(), Engine::TypeRegistry::All().size());
    EXPECT_TRUE(BaseExt::GetTypesSafe("NoSuchModule").empty());
    // The key is const, as in the entries of a standard map, so Deconstruct has to copy it out and
    // can't move it.
    const std::pair<const std::string, int> entry{"HARD", 3};
    std::string key;
    int value = 0;
    BaseExt::Deconstruct(entry, key, value);
    EXPECT_EQ(key, "HARD");
    EXPECT_EQ(value, 3);
}

TEST(TypeSearchTest, ServiceTypesCacheFillsOnFirstRead) {
    using Services::ConcreteServices::Native::Authentication::AuthenticationManager;
    // The first read fills the cache, so no set-up call is needed before it.
    const ReferenceServiceAttribute* reference = ServiceTypesCache::AttributesCache()[typeid(AuthenticationManager)];
    ASSERT_NE(reference, nullptr);
    EXPECT_EQ(reference->Id, "Authentication");
    EXPECT_TRUE(reference->ExcludeSelf);
    // A type without the attribute gives null and doesn't throw, so the result must be checked
    // before use. TypesCache treats an unknown name the same way.
    EXPECT_EQ(ServiceTypesCache::AttributesCache()[typeid(First)], nullptr);
    EXPECT_EQ(ServiceTypesCache::TypesCache()["FabricTests.First"], Engine::TypeRegistry::Find<First>());
    EXPECT_EQ(ServiceTypesCache::TypesCache()["FabricTests.Missing"], nullptr);
}
