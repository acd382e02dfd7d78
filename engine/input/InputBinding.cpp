/*
 * Builds input bindings in code, filling either the one control path or the four direction paths,
 * and visits the five strings under their content names.
 */
#include "engine/input/InputBinding.h"

#include "engine/content/FieldVisitor.h"

namespace Engine {

InputBinding InputBinding::Control(std::string path) {
    InputBinding binding;
    binding.Path = std::move(path);
    return binding;
}

// Empty arguments leave parts out; with four empty ones IsComposite is false.
InputBinding InputBinding::Composite(std::string up, std::string down, std::string left, std::string right) {
    InputBinding binding;
    binding.Up = std::move(up);
    binding.Down = std::move(down);
    binding.Left = std::move(left);
    binding.Right = std::move(right);
    return binding;
}

void InputBinding::VisitFields(FieldVisitor& visitor) {
    VisitField(visitor, "path", Path);
    VisitField(visitor, "up", Up);
    VisitField(visitor, "down", Down);
    VisitField(visitor, "left", Left);
    VisitField(visitor, "right", Right);
}

} // namespace Engine
