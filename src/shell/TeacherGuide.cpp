/*
 * Builds the teachers' page as a list of control designs and fills its blank labels from a
 * settings file when the window loads. The constructor only wires the clicks, while Form_Load does
 * the rest: texts first, then position and picture. The title screen stays loaded beneath this
 * window, so leaving needs nothing more than an unload.
 */
#include "shell/TeacherGuide.h"
#include "core/MediaFiles.h"

#include "app/App.h"
#include "core/Colours.h"
#include "services/TextFile.h"

namespace kw {

using namespace colours;

namespace {

using forms::Align;
using forms::Design;
using forms::Kind;

// clang-format off
std::vector<Design> design()
{
    // Makes a wrapping label without a caption; showSettings supplies the text later through the
    // same index.
    const auto text = [](int index, float l, float t, float w, float h, bool bold) {
        return Design{.kind = Kind::Label, .name = "Label3", .index = index, .left = l, .top = t, .width = w,
                      .height = h, .font = {"Arial", 12, bold}, .fore = kYellow, .wordWrap = true};
    };
    return {
        {.kind = Kind::Label, .name = "Label4", .caption = "KWIMBO!", .left = 120, .top = 0, .width = 5355,
         .height = 1215, .font = {"Tahoma", 48, true}, .fore = kRed, .align = Align::Center},
        {.kind = Kind::Label, .name = "Label7", .caption = "\u2122", .left = 4920, .top = 225, .width = 255,
         .height = 165, .font = {"Tahoma", 6.75f, true}, .fore = kBlack, .align = Align::Center, .autoSize = true},
        {.kind = Kind::Label, .name = "Label2", .caption = "Teachers' Guide", .left = 120, .top = 1200, .width = 5385,
         .height = 600, .font = {"Arial", 20.25f, true}, .fore = kYellow, .align = Align::Center},
        text(2, 120, 1800, 5160, 1680, true),
        text(3, 120, 3480, 3285, 1485, true),
        text(1, 120, 4920, 3735, 1485, false),
        {.kind = Kind::Image, .name = "Image2", .left = 3960, .top = 3480, .width = 1500, .height = 2085},
        {.kind = Kind::Label, .name = "Label5", .left = 480, .top = 6120, .width = 3375, .height = 495,
         .font = {"Arial", 8.25f, false}, .fore = kYellow, .align = Align::Center},
        {.kind = Kind::Label, .name = "Label3", .index = 0, .caption = "Exit", .left = 4080, .top = 6120, .width = 1335,
         .height = 375, .font = {"Arial", 12.75f, true}, .fore = kYellow, .back = kBlack, .opaque = true,
         .border = true, .align = Align::Center},
    };
}

// clang-format on

} // namespace

TeacherGuide::TeacherGuide(App &a)
    : GameForm(a, "TeacherGuide",
               {.style = forms::WindowStyle::Dialog,
                .clientWidth = 5580,
                .clientHeight = 6570,
                .back = kDarkBlue,
                .icon = media::kSmallIcon},
               design)
{
    // The text lines and the Exit button share one control array, so this handler also receives
    // clicks on the texts.
    Label3.onClick([this](int i) { Label3_Click(i); });
}

// The support, address, contact and footer texts are settings of the installation,
// four fields of "teacherguide.csv" in the data tree; without it they stay empty.
void TeacherGuide::showSettings()
{
    // The order of the fields is not the order of the indexes: the first goes to Label3[2], the
    // second to Label3[3], the third to Label3[1]. Captions set before a failed read are kept.
    try {
        InputFile f(services().paths, "teacherguide.csv");
        Label3[2].setCaption(f.readField());
        Label3[3].setCaption(f.readField());
        Label3[1].setCaption(f.readField());
        Label5->setCaption(f.readField());
    } catch (const std::exception &) {
        // Texts not configured: the lines stay empty.
    }
}

void TeacherGuide::Form_Load()
{
    // Stands outside the try below because it handles its own errors; a missing settings file must
    // not skip the centring or the picture.
    showSettings();
    try {
        m.computerLevel = 0;
        centreOnScreen();
        Image2->setPicture(media::kLogo);
    } catch (const std::exception &) {
        m.centreForm(*this);
    }
}

void TeacherGuide::Label3_Click(int index)
{
    // Index 0 is Exit; 1 to 3 are plain text and ignore clicks.
    if (index == 0) unload();
}

} // namespace kw
