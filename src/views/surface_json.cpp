/*
 * Serializes one surface, or a handout of placed surfaces, to JSON text. Both public functions
 * create their own JsonWriter, pass it by reference down through the helpers and take the text
 * from finish(). Keys appear in the order of the calls, and each helper writes into whatever
 * object or array its caller has open, so every begin must be matched by its end. writeSurface is
 * the shared core: it writes one complete object, either as the whole document or as a value
 * inside a handout item.
 */
#include "views/surface_json.h"

#include <algorithm>
#include <variant>

#include "data/json.h"
#include "data/utf8.h"

namespace hk {

namespace {

const char* styleName(LineStyle style) {
  switch (style) {
    case LineStyle::Solid: return "solid";
    case LineStyle::Thick: return "thick";
    case LineStyle::Dotted: return "dotted";
  }
  // Reached only by a value that has no case above; it is written as a solid line.
  return "solid";
}

// Adds keys to the object writeSurface has already opened with name and index, and leaves closing
// it to that caller.
void writeFigure(JsonWriter& json, const LineFigure& l) {
  json.key("kind").string("line")
      .key("x1").number(l.X1)
      .key("y1").number(l.Y1)
      .key("x2").number(l.X2)
      .key("y2").number(l.Y2)
      .key("style").string(styleName(l.style))
      .key("visible").boolean(l.Visible);
}

// The fill is not written for a named box; only boxes in writeDrawn carry that key.
void writeFigure(JsonWriter& json, const RectFigure& r) {
  json.key("kind").string("rect")
      .key("left").number(r.Left)
      .key("top").number(r.Top)
      .key("width").number(r.Width)
      .key("height").number(r.Height)
      .key("visible").boolean(r.Visible);
}

// Named figures are lines and boxes; the others have no array to be named by.
void writeFigure(JsonWriter&, const MarkFigure&) {}
// The empty overloads are needed because std::visit compiles its lambda for each type the variant
// can hold. A figure that lands here keeps just its name and index.
void writeFigure(JsonWriter&, const TextFigure&) {}

// An anchor without a case falls through to "topLeft", so a new enumerator needs its own case or
// readers will align the text by the wrong corner.
const char* anchorName(TextAnchor a) {
  switch (a) {
    case TextAnchor::TopLeft: return "topLeft";
    case TextAnchor::TopCentre: return "topCentre";
    case TextAnchor::TopRight: return "topRight";
    case TextAnchor::MiddleLeft: return "middleLeft";
    case TextAnchor::MiddleCentre: return "middleCentre";
    case TextAnchor::MiddleRight: return "middleRight";
    case TextAnchor::BottomCentre: return "bottomCentre";
  }
  return "topLeft";
}

// The texts a layout placed and the figures it added, bottom first, after the named ones.
void writeDrawn(JsonWriter& json, const Surface& s) {
  // Both arrays are written once this function runs, so a surface with placed texts but no added
  // figures still gets an empty "sketchFigures".
  json.key("sketchTexts").beginArray(JsonLayout::Lines);
  for (const TextFigure& t : s.placedTexts()) {
    json.beginObject()
        .key("x").number(t.x)
        .key("y").number(t.y)
        .key("points").number(t.points)
        .key("anchor").string(anchorName(t.anchor))
        .key("text").string(toUtf8(t.text));
    // The key is present only when true, so readers must take its absence as false. The value
    // labels from placeValueLabels are texts of this sort.
    if (t.ground == TextGround::Knockout) json.key("knockout").boolean(true);  // painted over the figures
    json.endObject();
  }
  json.endArray();
  json.key("sketchFigures").beginArray(JsonLayout::Lines);
  for (const Item& item : s.drawnFigures()) {
    json.beginObject();
    // The shape decides which keys follow; a shape matching none of the three branches leaves an
    // empty object.
    if (const auto* l = std::get_if<LineFigure>(&item.shape)) {
      json.key("name").string(item.label).key("kind").string("line")
          .key("x1").number(l->X1).key("y1").number(l->Y1).key("x2").number(l->X2).key("y2").number(l->Y2)
          .key("style").string(styleName(l->style));
    } else if (const auto* r = std::get_if<RectFigure>(&item.shape)) {
      json.key("name").string(item.label).key("kind").string("rect")
          .key("left").number(r->Left).key("top").number(r->Top)
          .key("width").number(r->Width).key("height").number(r->Height)
          .key("fill").string(r->fill == RectFill::Shaded ? "shaded" : "opaque");
    } else if (const auto* k = std::get_if<MarkFigure>(&item.shape)) {
      // Names need not be unique: DrawUprightExtras gives every outlier of series 2 the same
      // label, "outlier 2".
      json.key("name").string(item.label).key("kind").string(k->kind == MarkKind::Plus ? "plus" : "circle")
          .key("x").number(k->x).key("y").number(k->y).key("size").number(k->size);
    }
    json.endObject();
  }
  json.endArray();
}

void writeSurface(JsonWriter& json, const Surface& s) {
  json.beginObject(JsonLayout::Lines)
      .key("surface").string(s.name())
      .key("scaleWidth").number(s.ScaleWidth())
      .key("scaleHeight").number(s.ScaleHeight())
      .key("fontSize").number(s.FontSize());

  json.key("texts").beginArray(JsonLayout::Lines);
  for (const PrintedText& t : s.texts()) {
    json.beginObject().key("x").number(t.x).key("y").number(t.y).key("text").string(toUtf8(t.text));
    // A name set smaller, or cut short, says so; the others are as the surface prints.
    if (t.points > 0) json.key("points").number(t.points);
    if (!t.whole.empty()) json.key("whole").string(toUtf8(t.whole));
    json.endObject();
  }
  json.endArray();

  json.key("figures").beginArray(JsonLayout::Lines);
  for (const FigureRef& ref : s.stackingOrder()) {
    // A named figure is identified by array and index together, for example "Line5" with 2.
    json.beginObject().key("name").string(ref.array).key("index").integer(ref.index);
    // The generic lambda lets the type held in the variant choose the writeFigure overload.
    std::visit([&json](const auto& f) { writeFigure(json, f); }, s.figure(ref));
    json.endObject();
  }
  json.endArray();
  // With nothing drawn, both sketch keys are left out altogether rather than written as empty
  // arrays.
  if (std::any_of(s.items().begin(), s.items().end(), isDrawn)) writeDrawn(json, s);
  json.endObject();
}

}  // namespace

std::string surfaceJson(const Surface& s) {
  // Control characters in texts have always been written as \u escapes in these files.
  JsonWriter json(ControlEscapes::Numeric);
  writeSurface(json, s);
  return json.finish();
}

std::string handoutJson(const Handout& handout) {
  JsonWriter json(ControlEscapes::Numeric);
  json.beginObject(JsonLayout::Lines).key("width").number(handout.width).key("height").number(handout.height);
  json.key("pages").beginArray(JsonLayout::Lines);
  for (const HandoutPage& page : handout.pages) {
    json.beginObject(JsonLayout::Lines).key("items").beginArray(JsonLayout::Lines);
    for (const PlacedSurface& p : page.items) {
      json.beginObject(JsonLayout::Lines)
          .key("left").number(p.left)
          .key("top").number(p.top)
          .key("scale").number(p.scale)
          .key("bandTop").number(p.bandTop)
          .key("bandHeight").number(p.bandHeight)
          .key("frame").string(p.frame == PictureFrame::Bordered ? "bordered" : "bare")
          .key("surface");
      // Supplies the value for the "surface" key that ends the chain above, so nothing may be
      // written between the two. A surface placed twice is written out in full twice.
      writeSurface(json, p.surface);
      json.endObject();
    }
    json.endArray().endObject();
  }
  // Closes the pages array, then the root object; a handout without pages yields an empty array.
  json.endArray().endObject();
  return json.finish();
}

}  // namespace hk
