/*
 * Reads and writes the asset formats: JPEG through libjpeg, PNG through Cairo, and WAV put
 * together by hand. JPEG and WAV data pass through memory, so readFile and writeFile do their disk
 * access and report its failures. readImage and writeImage choose the codec by extension, and
 * writeResolutions builds on them to save a picture in three sizes.
 */
#include "bake/files.h"

#include "art/piecelayout.h"
#include "bake/sounds.h"
#include "engine/textures.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <jpeglib.h>

namespace coralwend::bake {
namespace {

namespace fs = std::filesystem;

constexpr int jpegQuality = 92;
/// Layers that blend over an opaque ground may round a pixel a little short of 255.
constexpr unsigned leastOpaque = 250;

// Returns its argument so that it can stand in the initialiser of a codec. The codec keeps the
// pointer, so the error manager has to outlive it.
jpeg_error_mgr* throwingErrors(jpeg_error_mgr& errors) {
    jpeg_std_error(&errors);
    // The library's own handler would end the program. The codec's memory is released here because
    // the throw skips the destroy call at the end of the reader or writer.
    errors.error_exit = [](j_common_ptr codec) {
        char message[JMSG_LENGTH_MAX];
        codec->err->format_message(codec, message);
        jpeg_destroy(codec);
        throw std::runtime_error(message);
    };
    return &errors;
}

Bitmap readJpeg(const fs::path& file) {
    const std::string bytes = readFile(file);
    jpeg_error_mgr errors{};
    // The handler has to be in place before the codec is created, since creating it can already
    // fail.
    jpeg_decompress_struct codec{.err = throwingErrors(errors)};
    jpeg_create_decompress(&codec);
    jpeg_mem_src(&codec, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    jpeg_read_header(&codec, TRUE);
    // The row buffer and the loop below count on three bytes to a pixel, whatever colour space the
    // file uses.
    codec.out_color_space = JCS_RGB;
    jpeg_start_decompress(&codec);

    // The output size is filled in by jpeg_start_decompress, so the image cannot be made earlier.
    Bitmap image{static_cast<int>(codec.output_width), static_cast<int>(codec.output_height)};
    std::vector<JSAMPLE> row(std::size_t{3} * codec.output_width);
    // Reading a line advances output_scanline, which ends the loop. The bytes 255, 128, 0 become
    // the pixel 0xffff8000; at full alpha, premultiplied and plain colour are the same.
    for (auto out = image.pixels().begin(); codec.output_scanline < codec.output_height;) {
        JSAMPROW rows = row.data();
        jpeg_read_scanlines(&codec, &rows, 1);
        for (std::size_t i = 0; i < row.size(); i += 3)
            *out++ = 0xff000000 | static_cast<std::uint32_t>(row[i] << 16 | row[i + 1] << 8 | row[i + 2]);
    }
    jpeg_destroy_decompress(&codec);
    return image;
}

void writeJpeg(const fs::path& file, const Bitmap& image) {
    std::vector<JSAMPLE> rgb;
    for (const std::uint32_t pixel : image.pixels()) {
        // JPEG has no alpha, so it is dropped: a pixel with 250 passes and one with 249 throws.
        // This comes before the codec is created and before the file is touched.
        if (pixel >> 24 < leastOpaque)
            throw std::runtime_error("a JPEG must be opaque all over");
        for (const int shift : {16, 8, 0})
            rgb.push_back(static_cast<JSAMPLE>(pixel >> shift));
    }

    jpeg_error_mgr errors{};
    jpeg_compress_struct codec{.err = throwingErrors(errors)};
    jpeg_create_compress(&codec);
    // Given a null buffer, the library allocates one and may replace it as the data grows. Pointer
    // and size are final only after jpeg_finish_compress.
    unsigned char* bytes = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&codec, &bytes, &size);
    codec.image_width = static_cast<JDIMENSION>(image.width());
    codec.image_height = static_cast<JDIMENSION>(image.height());
    codec.input_components = 3;
    codec.in_color_space = JCS_RGB;
    jpeg_set_defaults(&codec);
    jpeg_set_quality(&codec, jpegQuality, TRUE);
    // Colour at full resolution, or thin outlines smear.
    codec.comp_info[0].h_samp_factor = codec.comp_info[0].v_samp_factor = 1;
    // Costs a second pass to fit the Huffman tables to the picture; the file shrinks and the
    // pixels stay the same.
    codec.optimize_coding = TRUE;
    jpeg_start_compress(&codec, TRUE);
    while (codec.next_scanline < codec.image_height) {
        JSAMPROW row = &rgb[std::size_t{3} * codec.image_width * codec.next_scanline];
        jpeg_write_scanlines(&codec, &row, 1);
    }
    jpeg_finish_compress(&codec);
    jpeg_destroy_compress(&codec);
    // The library allocated the buffer with malloc. The owner frees it even if writeFile throws.
    const std::unique_ptr<unsigned char, decltype(&std::free)> owner{bytes, std::free};
    writeFile(file, {reinterpret_cast<const char*>(bytes), size});
}

Bitmap readPng(const fs::path& file) {
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> png{
        cairo_image_surface_create_from_png(file.c_str()), cairo_surface_destroy};
    if (cairo_surface_status(png.get()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot read " + file.string());
    // Cairo picks the surface format to suit the PNG, while Bitmap counts on 32-bit pixels with
    // alpha, so the picture is painted over into one.
    Bitmap image{cairo_image_surface_get_width(png.get()), cairo_image_surface_get_height(png.get())};
    const Pen pen = image.pen(1);
    cairo_set_source_surface(pen.get(), png.get(), 0, 0);
    cairo_paint(pen.get());
    return image;
}

void writePng(const fs::path& file, const Bitmap& image) {
    if (cairo_surface_write_to_png(image.surface(), file.c_str()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot write " + file.string());
}

} // namespace

std::string readFile(const fs::path& file) {
    const std::ifstream in{file, std::ios::binary};
    if (!in)
        throw std::runtime_error("cannot read " + file.string());
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

void writeFile(const fs::path& file, std::string_view bytes) {
    std::ofstream out{file, std::ios::binary};
    // The flush belongs inside the test: a full disk may show only when the buffer is written out,
    // and the destructor would swallow that error.
    if (!(out << bytes << std::flush))
        throw std::runtime_error("cannot write " + file.string());
}

Bitmap readImage(const fs::path& file) {
    return file.extension() == ".jpg" ? readJpeg(file) : readPng(file);
}

void writeImage(const fs::path& file, const Bitmap& image) {
    (file.extension() == ".jpg" ? writeJpeg : writePng)(file, image);
}

std::vector<std::string> resolutionsOf(const std::string& name) {
    // From fine to coarse, an order that writeResolutions depends on.
    return {engine::withSuffix(name, art::suffixFor(4)), engine::withSuffix(name, art::suffixFor(2)), name};
}

void writeResolutions(const fs::path& folder, const std::string& name, Bitmap image) {
    // Each file is written before the image is halved for the next: 400 pixels wide, then 200,
    // then 100. The plain name comes last, so nothing is halved after it.
    for (const std::string& file : resolutionsOf(name)) {
        writeImage(folder / file, image);
        if (file != name)
            image = image.halved();
    }
}

void writeWav(const fs::path& file, std::span<const std::int16_t> samples) {
    std::string wav;
    // Lowest byte first, as WAV requires, whatever the byte order of the machine: 300 in two bytes
    // is 2c 01.
    const auto number = [&](std::size_t value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            wav += static_cast<char>(value >> 8 * i & 0xff);
    };
    constexpr std::size_t bytesPerSample = 2;
    // The size after "RIFF" counts what follows it: 4 bytes of "WAVE", 8 of the "fmt " heading, 16
    // of fields and 8 of the "data" heading. With ten samples it is 36 + 20 = 56.
    constexpr std::size_t restOfHeader = 36;
    wav += "RIFF";
    number(restOfHeader + samples.size_bytes(), 4);
    wav += "WAVEfmt ";
    number(16, 4); // The length of the fields that follow.
    number(1, 2);  // Plain samples.
    number(1, 2);  // One channel.
    number(sampleRate, 4);
    number(sampleRate * bytesPerSample, 4);
    number(bytesPerSample, 2);
    number(8 * bytesPerSample, 2);
    wav += "data";
    number(samples.size_bytes(), 4);
    // A negative sample is written in two's complement: -2 becomes 65534, the bytes fe ff.
    for (const std::int16_t sample : samples)
        number(static_cast<std::uint16_t>(sample), 2);
    writeFile(file, wav);
}

} // namespace coralwend::bake
