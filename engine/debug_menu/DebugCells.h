#pragma once
// The cells a debug page lists: buttons, labels, toggles, enumeration pickers and links to other
// pages. A cell has a label and a value text the front end (or DebugMenu::Dump) shows; activating a
// cell (a tap, or DebugMenu::Activate) does its action. Development builds only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Enum.h"
#include "engine/events/Event.h"

namespace Engine {

class DebugMenu;
class DebugPage;
enum class BuiltinDebugPage;

class DebugCell {
public:
    explicit DebugCell(std::string label) : _label(std::move(label)) {}
    virtual ~DebugCell() = default;
    DebugCell(const DebugCell&) = delete;
    DebugCell& operator=(const DebugCell&) = delete;

    // The text naming the cell.
    const std::string& GetLabel() const { return _label; }
    void SetLabel(std::string label) { _label = std::move(label); }
    // The kind's name in dumps ("Button", "Label", "Toggle", "Picker", "Link").
    virtual const char* GetKind() const = 0;
    // The value shown beside the label; empty when the kind has none.
    virtual std::string GetValueText() const { return {}; }
    // The cell's action when tapped, in the menu showing it.
    virtual void Activate(DebugMenu& menu) = 0;

private:
    std::string _label;
};

// Raises EventPressed when activated.
class DebugButtonCell final : public DebugCell {
public:
    using DebugCell::DebugCell;
    // Raised on each activation.
    Event<> EventPressed;
    const char* GetKind() const override { return "Button"; }
    void Activate(DebugMenu& menu) override;
};

// A read-only fact: a fixed value, or one read from a provider each time it is shown.
class DebugLabelCell final : public DebugCell {
public:
    using Provider = std::function<std::string()>;
    DebugLabelCell(std::string label, std::string value);
    DebugLabelCell(std::string label, Provider provider);
    const char* GetKind() const override { return "Label"; }
    // The provider's current text (an exception is logged and shown as "<error>").
    std::string GetValueText() const override;
    // Does nothing: labels are read-only.
    void Activate(DebugMenu& menu) override;

private:
    Provider _provider;
};

// An on/off switch; activation flips it.
class DebugToggleCell final : public DebugCell {
public:
    DebugToggleCell(std::string label, bool value) : DebugCell(std::move(label)), _value(value) {}
    // Raised with the new value whenever it changes.
    Event<bool> EventValueChanged;
    bool GetValue() const { return _value; }
    // Raises EventValueChanged when the value changes.
    void SetValue(bool value);
    const char* GetKind() const override { return "Toggle"; }
    // "On" or "Off".
    std::string GetValueText() const override { return _value ? "On" : "Off"; }
    void Activate(DebugMenu& menu) override;

private:
    bool _value;
};

// Picks one member of an enumeration (its ENGINE_ENUM table); activation steps to the next member,
// wrapping after the last.
class DebugEnumPickerCell final : public DebugCell {
public:
    // Throws std::invalid_argument when the enumeration has no members or active is not one of them.
    DebugEnumPickerCell(std::string label, const EnumInfo& info, std::int64_t active);
    // A picker over E's members.
    template <class E>
    static std::unique_ptr<DebugEnumPickerCell> For(std::string label, E active) {
        return std::make_unique<DebugEnumPickerCell>(std::move(label), EnumInfoOf<E>(),
                                                     static_cast<std::int64_t>(active));
    }

    // Raised with the new value whenever the active value changes.
    Event<std::int64_t> EventActiveValueChanged;

    const EnumInfo& GetEnumInfo() const { return _info; }
    std::int64_t GetActiveValue() const;
    // The active value as E (which must be the enumeration the picker was made for).
    template <class E>
    E GetActive() const {
        return static_cast<E>(GetActiveValue());
    }
    // Throws std::invalid_argument for a value that is not a member; raises the event on a change.
    void SetActiveValue(std::int64_t value);
    // Steps to the next or previous member in table order, wrapping around.
    void Next();
    void Previous();

    const char* GetKind() const override { return "Picker"; }
    // The active member's name.
    std::string GetValueText() const override;
    void Activate(DebugMenu& menu) override;

private:
    void Select(std::size_t index);

    const EnumInfo& _info;
    std::size_t _index = 0;
};

// Opens a page made by its factory on activation.
class DebugPageLinkCell final : public DebugCell {
public:
    using Factory = std::function<std::unique_ptr<DebugPage>()>;
    DebugPageLinkCell(std::string label, Factory factory);
    // A link to a built-in information page.
    DebugPageLinkCell(std::string label, BuiltinDebugPage page);
    const char* GetKind() const override { return "Link"; }
    void Activate(DebugMenu& menu) override;

private:
    Factory _factory;
};

} // namespace Engine
