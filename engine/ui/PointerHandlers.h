#pragma once
// Interfaces a component implements to receive pointer events. The event system sends each event to
// the nearest object, from the hit element up the hierarchy, holding an enabled component of that
// kind, and there to every such component in component order. An exception thrown by a handler is
// logged and the other handlers still run.
namespace Engine {

struct PointerEventData;

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    // A pointer went down over the element.
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    // The pointer that pressed this element went up (wherever it is), or a drag taken by another
    // object ended the press.
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    // Released over the element that took the press, with the press still eligible.
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    // The pointer came over the element or one of its descendants.
    virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};

class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    // The pointer left the element and its descendants (a touch also leaves when lifted).
    virtual void OnPointerExit(PointerEventData& eventData) = 0;
};

class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    // A press may become a drag of this element; may set UseDragThreshold to false.
    virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};

class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    // The press became a drag of this element.
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    // The dragging pointer moved: at most once per pointer per frame, with the frame's summed delta.
    virtual void OnDrag(PointerEventData& eventData) = 0;
};

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    // The dragging pointer went up.
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    // A wheel or two-finger scroll over the element.
    virtual void OnScroll(PointerEventData& eventData) = 0;
};

} // namespace Engine
