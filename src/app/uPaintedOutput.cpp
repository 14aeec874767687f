/*
 * Writes a PDF or an encoded picture to a path through a TFileReplacement, so the file appears
 * only once complete. TReplacementDevice adapts the replacement to the QIODevice that Qt's writers
 * expect, gathering their bytes into 64 KiB blocks. Each function keeps one order: make the
 * replacement, make the device over it, let the writer fill it, Flush, then Commit. A throw
 * anywhere before Commit leaves the temporary to the replacement's destructor, so the previous
 * file stays.
 */
#include "uPaintedOutput.h"

#include "uFileReplacement.h"
#include "uReportPainter.h"

#include <QIODevice>
#include <QImage>

#include <exception>
#include <stdexcept>

namespace corvadel {

namespace {

// The PDF writer's output, gathered into large blocks for the temporary
// file that takes the output's place once complete. A failure of the file
// is kept, not thrown through the writer, and thrown again by Flush.
class TReplacementDevice : public QIODevice
{
public:
    explicit TReplacementDevice(TFileReplacement &file)
        : File(file)
    {
        // Opened here because QIODevice refuses writes on a closed device, and the PDF writer and
        // image encoder are handed it ready to write.
        open(QIODevice::WriteOnly);
    }

    void Flush()
    {
        // The last partial block is written before any kept failure is rethrown, so a failure
        // during this final write is reported too.
        Drain();
        if (Failure)
            std::rethrow_exception(Failure);
    }

protected:
    qint64 readData(char *, qint64) override { return -1; }

    qint64 writeData(const char *data, qint64 size) override
    {
        // After one failed file write, every later write answers -1 so the writer stops; the
        // exception itself waits for Flush.
        if (Failure)
            return -1;
        Pending.append(data, static_cast<size_t>(size));
        // With BlockSize 65536, many small writes accumulate until Pending holds at least 64 KiB,
        // then go out in one File.Write.
        if (Pending.size() >= BlockSize)
            Drain();
        return Failure ? -1 : size;
    }

private:
    static constexpr size_t BlockSize = 1 << 16;
    TFileReplacement &File;
    std::string Pending;
    std::exception_ptr Failure;

    void Drain()
    {
        if (Failure || Pending.empty())
            return;
        try {
            File.Write(Pending);
        } catch (...) {
            Failure = std::current_exception();
        }
        // Cleared even after a failure, so a block that could not be written is not held in
        // memory.
        Pending.clear();
    }
};

} // namespace

void WritePdf(const std::string &output, const std::string &title, const TPageFooter &footer,
    const std::function<void(TPageSink &)> &compose)
{
    TFileReplacement file(output);
    TReplacementDevice device(file);
    TReportPainter::WritePdf(device, title, footer, compose);
    // Flush must come before Commit: it writes the last block and throws a kept file failure, so
    // an incomplete file is never moved into place.
    device.Flush();
    file.Commit();
}

void WritePicture(const std::string &output, const QImage &picture, const std::string &extension)
{
    // Only exact lower-case ".png" and ".jpg" are matched; ".PNG", ".jpeg" or anything else is
    // encoded as BMP.
    const char *format = extension == ".png" ? "PNG" : extension == ".jpg" ? "JPG" : "BMP";
    TFileReplacement file(output);
    TReplacementDevice device(file);
    const bool encoded = picture.save(&device, format);
    // Flushed before checking `encoded`, so a file failure is reported ahead of an encoding
    // failure.
    device.Flush();
    if (!encoded)
        throw std::runtime_error(std::string("the picture cannot be encoded as ") + format);
    file.Commit();
}

} // namespace corvadel
