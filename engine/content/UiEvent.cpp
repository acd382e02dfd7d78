/*
 * Handles the content-authored half of a UI event: reading or writing its listeners, checking them
 * while loading and running them. Loading fills a fresh list and swaps it in as a shared immutable
 * vector, so an invoke holding the old list is undisturbed.
 */
#include "engine/content/UiEvent.h"

#include "engine/content/ActionRegistry.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeInfo.h"

namespace Engine {

// The pointer is null until a list is loaded; the static empty vector gives the returned reference
// something lasting to name.
const std::vector<DesignerListener>& UiEventBase::GetDesignerListeners() const {
    static const std::vector<DesignerListener> s_none;
    return _designer ? *_designer : s_none;
}

void UiEventBase::VisitFields(FieldVisitor& visitor) {
    // Works on a copy because the stored list is const; if the array cannot be opened, the stored
    // list stays as it was.
    std::vector<DesignerListener> listeners = GetDesignerListeners();
    std::size_t count = listeners.size();
    if (!visitor.BeginArray("listeners", count)) {
        return;
    }
    if (visitor.IsLoading()) {
        // An authored list replaces the listeners whole: a listener is one unit, not fields to merge.
        listeners.assign(count, DesignerListener{});
    }
    for (DesignerListener& listener : listeners) {
        if (!visitor.BeginObject("")) {
            // When loading, an element that cannot be opened keeps its place in the list with
            // default values.
            continue;
        }
        VisitField(visitor, "target", listener.Target);
        VisitField(visitor, "action", listener.Action);
        VisitField(visitor, "argument", listener.Argument);
        if (visitor.IsLoading()) {
            Check(visitor, listener);
        }
        visitor.EndObject();
    }
    visitor.EndArray();
    if (visitor.IsLoading()) {
        _designer = std::make_shared<const std::vector<DesignerListener>>(std::move(listeners));
    }
}

void UiEventBase::Check(FieldVisitor& visitor, DesignerListener& listener) const {
    Object* target = listener.Target.Get();
    if (target == nullptr) {
        return; // skipped when invoked, like a listener whose target was destroyed
    }
    const ActionInfo* action = ActionRegistry::Find(target->GetType(), listener.Action);
    if (action == nullptr) {
        visitor.ReportError("action",
                            "unknown action '" + listener.Action + "' for " + target->GetType().FullName);
        return;
    }
    const VariantKind given = listener.Argument.GetKind();
    const VariantKind wanted = action->Parameter;
    const std::string actionName = "the action '" + action->Name + "'";
    const std::string wantedName(VariantKindName(wanted));
    if (given == VariantKind::None) {
        // Without an authored argument the action receives the event's first one, so this is an
        // error only for an event with no arguments.
        if (wanted != VariantKind::None && _arity == 0) {
            visitor.ReportError("argument", actionName + " needs an argument of type " + wantedName);
        }
    } else if (wanted == VariantKind::None) {
        visitor.ReportError("argument", actionName + " takes no argument");
    } else if (given == VariantKind::Int && wanted == VariantKind::Float) {
        // An authored 3 for a float action is stored as 3.0, before the list is published. The
        // reverse, 2.5 for an int action, is reported as a mismatch below.
        listener.Argument = Variant(listener.Argument.AsFloat());
    } else if (given != wanted) {
        visitor.ReportError("argument", actionName + " takes an argument of type " + wantedName + ", not " +
                                            std::string(VariantKindName(given)));
    }
}

void UiEventBase::InvokeDesigner(const std::vector<DesignerListener>& listeners,
                                 std::span<const Variant> arguments) {
    for (const DesignerListener& listener : listeners) {
        Object* target = listener.Target.Get();
        if (target == nullptr) {
            continue;
        }
        // Looked up again at each invoke: loading reports an unknown action but keeps its
        // listener, which is then passed over here.
        if (const ActionInfo* action = ActionRegistry::Find(target->GetType(), listener.Action)) {
            action->Run(*target, ActionArgument(listener.Argument, arguments));
        }
    }
}

} // namespace Engine
