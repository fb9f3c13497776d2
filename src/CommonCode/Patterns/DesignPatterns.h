#pragma once
// Placeholder classes of design patterns; nothing uses them.
namespace Extensions::Patterns {

class IFace1 {
public:
    virtual ~IFace1() = default;
    virtual void Method1() = 0;
};
class IFace2 {
public:
    virtual ~IFace2() = default;
    virtual void Method2() = 0;
};
class IFace3 {
public:
    virtual ~IFace3() = default;
    virtual void Method3() = 0;
};

// Forwards each method to the face given for it.
class Facade : public IFace1, public IFace2, public IFace3 {
public:
    Facade(IFace1* face1, IFace2* face2, IFace3* face3) : _face1(face1), _face2(face2), _face3(face3) {}
    void Method1() override {
        if (_face1) _face1->Method1();
    }
    void Method2() override {
        if (_face2) _face2->Method2();
    }
    void Method3() override {
        if (_face3) _face3->Method3();
    }

private:
    IFace1* _face1;
    IFace2* _face2;
    IFace3* _face3;
};

class Adapter {};
class AbstractFabric {};
class Proxy {};

}  // namespace Extensions::Patterns
