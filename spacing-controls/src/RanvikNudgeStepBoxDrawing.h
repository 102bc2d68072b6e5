#pragma once
// How a nudge-step box looks, drawn by its view and repainted by its event handler after each
// key stroke and mouse move: a light blue-grey box, then the plus-minus sign and the step.
class IControlView;
class IGraphicsContext;

namespace RanvikNudgeStepBoxDrawing {

/// Draws `view` (the box) into `gc`; nothing without a port, a font or the session's drawing
/// context.
void Draw(IControlView* view, IGraphicsContext& gc);

}  // namespace RanvikNudgeStepBoxDrawing
