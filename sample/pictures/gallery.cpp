/*
 * Lists the paintings with their file names, and takes a scene to the bytes of a picture file.
 * PaintPicture exposes the scene and reduces it to palette entries; PictureFileOf writes the
 * resulting canvas as a header, a palette and run-length coded pixels.
 */
#include "sample/pictures/gallery.h"

#include "sample/paint/reduction.h"
#include "sample/paint/runs.h"
#include "sample/pictures/scenes.h"

namespace sample {
namespace {

constexpr int Samples = 3;
constexpr std::size_t RunCode = 0x80;
// Added to RunCode this gives 0xFF, the most that a byte holds.
constexpr std::size_t LongestRun = 127;

constexpr Painting Paintings[] = {
    {"00floppy.ovp", Floppy},  {"03light.ovp", Lighthouse}, {"04city.ovp", City},
    {"05boat.ovp", PaperBoat}, {"07chip.ovp", Chip},        {"08ridges.ovp", Ridges},
    {"08dunes.ovp", Dunes},    {"08aurora.ovp", Aurora},    {"14balls.ovp", Balls},
    {"14julia.ovp", JuliaSet}, {"14planet.ovp", Planet},    {"23waves.ovp", FiveWaves},
};

}  // namespace

std::span<const Painting> Gallery() { return Paintings; }

Canvas PaintPicture(Scene scene) {
  return Reduce(Expose(scene, PictureWidth, PictureHeight, Samples), {},
                {1, formats::PictureColours - 1}, Dither::Checks);
}

formats::Bytes PictureFileOf(const Canvas& canvas) {
  formats::ByteWriter out;
  out.Append(formats::PictureMagic);
  out.Zeros(formats::PictureRecordOffset - formats::PictureMagic.size());
  out.Word(canvas.width);
  out.Word(canvas.height());
  out.Append(std::span(canvas.palette).first(formats::PicturePalette{}.size()));
  formats::Bytes pixels = canvas.pixels;
  pixels.resize(formats::PictureBuffer{}.size());  // a stream always fills the whole buffer
  // A rest that isn't empty yields a run of at least one byte, so the loop always moves on. 200
  // equal pixels become runs of 127 and 73, coded 0xFF and 0xC9, each followed by the colour.
  for (formats::ByteReader in(pixels); !in.rest().empty();) {
    const formats::ByteView run = in.Take(RunLength(in.rest(), LongestRun));
    // A lone pixel goes out without a count, so colours must stay below the run codes to be told
    // apart from them.
    if (run.size() > 1) out.Byte(RunCode + run.size());
    out.Byte(run.front());
  }
  return out.Finish();
}

}  // namespace sample
