#pragma once
// Base of every engine object. Construction takes an id from the registry that no other object will
// ever have; objects are not copyable (templates are copied through their field visitors instead).
#include <string>
#include <string_view>

#include "engine/core/ObjectRegistry.h"
#include "engine/core/TypeInfo.h"

namespace Engine {

class Object {
public:
    static const TypeInfo& StaticType() {
        static const TypeInfo s_type = TypeInfo::Make<Object, void>("Object", "Engine.Object");
        return s_type;
    }
    virtual const TypeInfo& GetType() const { return StaticType(); }

    Object() : _id(ObjectRegistry::Register(this)) {}
    virtual ~Object() { ObjectRegistry::Release(_id); }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId GetId() const { return _id; }
    // False once destruction has run (the memory may still be held until the frame's end).
    bool IsAlive() const { return ObjectRegistry::IsAlive(_id); }

    const std::string& GetName() const { return _name; }
    void SetName(std::string_view name) { _name = name; }

private:
    ObjectId _id;
    std::string _name;
};

} // namespace Engine
