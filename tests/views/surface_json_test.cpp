// The surface model as JSON, without Qt: the exact text of a small surface, so a front end that
// reads it (the browser's page, a test of another program) can rely on every byte.
#include "views/surface_json.h"

#include <string>

#include <gtest/gtest.h>

namespace hk {
namespace {

TEST(SurfaceJson, WritesTextsFiguresAndAddedItemsInTheirOrder) {
  Surface s = Surface::blank("Tiny", 300, 150.5f, 12);
  s.printSized(15, 30, u"名…", 9, u"名前");
  s.addArray("Line1", 1, LineFigure{0, 1, 2, 3, false, LineStyle::Dotted});
  s.setStackingOrder({{"Line1", 0}});
  s.drawLine(0, 0, 300, 0, LineStyle::Solid, "axis");
  s.drawMark(10, 20, 240, MarkKind::Circle, "outlier 0");
  s.drawText(10, 20, u"1\n", 9, TextAnchor::BottomCentre).ground = TextGround::Knockout;

  EXPECT_EQ(surfaceJson(s),
            "{\n"
            "  \"surface\": \"Tiny\",\n"
            "  \"scaleWidth\": 300,\n"
            "  \"scaleHeight\": 150.5,\n"
            "  \"fontSize\": 12,\n"
            "  \"texts\": [\n"
            "    {\"x\": 15, \"y\": 30, \"text\": \"名…\", \"points\": 9, \"whole\": \"名前\"}\n"
            "  ],\n"
            "  \"figures\": [\n"
            "    {\"name\": \"Line1\", \"index\": 0, \"kind\": \"line\", \"x1\": 0, \"y1\": 1, \"x2\": 2, \"y2\": 3, "
            "\"style\": \"dotted\", \"visible\": false}\n"
            "  ],\n"
            "  \"sketchTexts\": [\n"
            "    {\"x\": 10, \"y\": 20, \"points\": 9, \"anchor\": \"bottomCentre\", \"text\": \"1\\u000a\", \"knockout\": true}\n"
            "  ],\n"
            "  \"sketchFigures\": [\n"
            "    {\"name\": \"axis\", \"kind\": \"line\", \"x1\": 0, \"y1\": 0, \"x2\": 300, \"y2\": 0, \"style\": \"solid\"},\n"
            "    {\"name\": \"outlier 0\", \"kind\": \"circle\", \"x\": 10, \"y\": 20, \"size\": 240}\n"
            "  ]\n"
            "}\n");
}

// A surface without added items has no sketch keys, as the table and the upright plot always had.
TEST(SurfaceJson, LeavesOutTheSketchKeysWithoutAddedItems) {
  const std::string json = surfaceJson(Surface::picture2());
  EXPECT_EQ(json.find("sketch"), std::string::npos);
  EXPECT_EQ(json.rfind("{\n  \"surface\": \"Picture2\",\n  \"scaleWidth\": 15585,\n  \"scaleHeight\": 3360,\n"
                       "  \"fontSize\": 18,\n  \"texts\": [],\n  \"figures\": [\n",
                       0),
            0u);
}

// A handout's page: each placed surface with its corner, scale, band and frame, the surface
// nested as surfaceJson writes it, one level deeper.
TEST(SurfaceJson, WritesAHandoutsPagesWithTheirPlacedSurfaces) {
  Handout h;
  h.pages.push_back({{PlacedSurface{Surface::blank("Tiny", 300, 150, 12), 850, 900.5f, 0.5f, 0, 150,
                                    PictureFrame::Bordered}}});
  EXPECT_EQ(handoutJson(h),
            "{\n"
            "  \"width\": 16838,\n"
            "  \"height\": 11906,\n"
            "  \"pages\": [\n"
            "    {\n"
            "      \"items\": [\n"
            "        {\n"
            "          \"left\": 850,\n"
            "          \"top\": 900.5,\n"
            "          \"scale\": 0.5,\n"
            "          \"bandTop\": 0,\n"
            "          \"bandHeight\": 150,\n"
            "          \"frame\": \"bordered\",\n"
            "          \"surface\": {\n"
            "            \"surface\": \"Tiny\",\n"
            "            \"scaleWidth\": 300,\n"
            "            \"scaleHeight\": 150,\n"
            "            \"fontSize\": 12,\n"
            "            \"texts\": [],\n"
            "            \"figures\": []\n"
            "          }\n"
            "        }\n"
            "      ]\n"
            "    }\n"
            "  ]\n"
            "}\n");
}

}  // namespace
}  // namespace hk
