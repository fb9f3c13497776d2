#include "Services/Core/Fabric.h"

#include <gtest/gtest.h>

#include "Services/Core/InitializationCheckService.h"
#include "Services/Core/OutsideClassNameLibrary.h"

using namespace Services::Core;

namespace FabricTests {
class Behaviour {
public:
    virtual ~Behaviour() = default;
    virtual std::string Name() const = 0;
};
class Second : public Behaviour {
public:
    std::string Name() const override { return "Second"; }
};
class First : public Behaviour {
public:
    std::string Name() const override { return "First"; }
};
template <class T>
class Generic : public Behaviour {
public:
    std::string Name() const override { return "Generic"; }
};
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
    Fabric::CreateAllInherited<Behaviour>(&buffer);
    EXPECT_EQ(buffer.size(), 4u);
    EXPECT_EQ(Fabric::CreateAllInherited(*Engine::TypeRegistry::Find<Behaviour>()).size(), 2u);
}

TEST(OutsideClassNameLibraryTest, NamesBothWays) {
    const Engine::TypeInfo* type = nullptr;
    EXPECT_TRUE(OutsideClassNameLibrary::TryGetType("Player Health", type));
    EXPECT_EQ(type, Engine::TypeRegistry::Find<Named>());
    EXPECT_EQ(&OutsideClassNameLibrary::GetType("Initialization Check Service"),
              Engine::TypeRegistry::Find<InitializationCheckService>());
    EXPECT_EQ(OutsideClassNameLibrary::GetOutsideName(*Engine::TypeRegistry::Find<Named>()), "Player Health");
    EXPECT_FALSE(OutsideClassNameLibrary::TryGetType("No Such Event", type));
    EXPECT_EQ(type, nullptr);
    EXPECT_THROW(OutsideClassNameLibrary::GetType("No Such Event"), std::out_of_range);
    std::string name;
    EXPECT_FALSE(OutsideClassNameLibrary::TryGetOutsideName(*Engine::TypeRegistry::Find<First>(), name));
}
