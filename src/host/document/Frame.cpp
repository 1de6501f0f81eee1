/*
 * Makes frames on a spread and changes what they hold: a picture, a story, or a story that runs
 * along the outline. The contents are stored as UIDs and looked up at each call, so the getters
 * give null where there is nothing. A picture is linked here, whereas a story links the frame
 * itself through AppendFrame and RemoveFrame.
 */
#include "host/document/Frame.h"

#include "host/document/Graphic.h"
#include "host/document/Spread.h"
#include "host/document/Story.h"

namespace host {
namespace {

Frame& NewFrame(Spread& spread, const Layer& layer, FrameShape shape, const PMRect& bounds) {
    auto& frame = spread.GetDataBase().New<Frame>(shape, bounds);
    spread.Append(frame, layer);
    return frame;
}

}  // namespace

Frame& Frame::NewShape(Spread& spread, const Layer& layer, FrameShape shape, const PMRect& bounds) {
    Frame& frame = NewFrame(spread, layer, shape, bounds);
    // Only plain shapes get a stroke here; graphic and text frames are made without this step.
    frame.EditStyle().stroke = {kBlackSwatch};
    return frame;
}

Frame& Frame::NewGraphicFrame(Spread& spread, const Layer& layer, const PMRect& bounds) {
    Frame& frame = NewFrame(spread, layer, FrameShape::kRectangle, bounds);
    frame.MakeGraphicFrame();
    return frame;
}

Frame& Frame::NewTextFrame(Spread& spread, const Layer& layer, const PMRect& bounds) {
    Frame& frame = NewFrame(spread, layer, FrameShape::kRectangle, bounds);
    frame.MakeTextFrame();
    return frame;
}

Path Frame::Outline() const {
    const PMRect box = Bounds();
    // A line is the diagonal of its box from the left top to the right bottom. The corner radii
    // matter to rectangles alone.
    if (Shape() == FrameShape::kLine) return Path::Line(box.LeftTop(), {box.right, box.bottom});
    return Shape() == FrameShape::kOval ? Path::Oval(box) : Path::Rectangle(box, Style().cornerRadii);
}

void Frame::MakeGraphicFrame() {
    // A text frame still belongs to a story, so it cannot simply change its role.
    Assert(Role() != FrameRole::kText);
    contents_.Edit(*this).role = FrameRole::kGraphic;
}

Graphic* Frame::GetGraphic() const {
    return Ref(contents_->graphic).Find<Graphic>();
}

void Frame::SetGraphic(Graphic& graphic) {
    // Comes first, so that the role is checked before the old picture is deleted.
    MakeGraphicFrame();
    if (Graphic* old = GetGraphic()) old->Delete();
    graphic.AttachTo(*this);
    contents_.Edit(*this).graphic = graphic.GetUID();
}

Story& Frame::MakeTextFrame() {
    if (Graphic* graphic = GetGraphic()) graphic->Delete();
    auto& story = GetDataBase().New<Story>();
    story.AppendFrame(*this);
    return story;
}

Story* Frame::GetStory() const {
    return Ref(contents_->story).Find<Story>();
}

Story* Frame::GetPathStory() const {
    return Ref(contents_->pathStory).Find<Story>();
}

void Frame::DeleteContents() {
    if (Graphic* graphic = GetGraphic()) graphic->DeleteUnlisted();
    // The frame only leaves its story, because a threaded one may go on in other frames.
    if (Story* story = GetStory()) story->RemoveFrame(*this);
    if (Story* story = GetPathStory()) story->RemoveFrame(*this);
}

}  // namespace host
