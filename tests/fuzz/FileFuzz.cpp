/*
 * Feeds many damaged variants of one good data file to the app and runs a test's check on each.
 * The fixture builds a Harness, an App, a watchdog for hangs and a catcher for error output.
 * fuzz() derives each variant from the seed, the file name and the index, puts it in place, calls
 * the check and clears what is pending before the next. readable and fieldsOf work out what a
 * reader should get from a variant, so a check can compare.
 */
#include "fuzz/FileFuzz.h"

#include "core/FieldReader.h"
#include "services/TextFile.h"

#include <QCoreApplication>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>

namespace kw::fuzz {

// A file counts as readable when it holds bytes, or when it is marked unreadable but this process
// can read it all the same. Even then, one larger than the text file limit does not count.
bool readable(const Variant &v)
{
    const bool file =
        v.standing == Standing::Bytes || (v.standing == Standing::Unreadable && unreadableIsRead());
    return file && v.bytes.size() <= kTextFileLimit;
}

// Returns at most max fields, and none for a variant that cannot be read.
std::vector<std::string> fieldsOf(const Variant &v, size_t max)
{
    std::vector<std::string> out;
    if (!readable(v)) return out;
    FieldReader r(v.bytes);
    while (out.size() < max && r.hasField())
        out.push_back(r.readField());
    return out;
}

void FileFuzz::SetUp()
{
    // A sanitizer build is several times slower; the limit is for hangs, not for speed.
    watchdog = std::make_unique<Watchdog>(std::chrono::seconds(30));
    quiet = std::make_unique<StderrCatcher>();
    // The App takes its services from the Harness, so the Harness has to exist first.
    h = std::make_unique<kw::test::Harness>(data.path());
    app = std::make_unique<App>(h->services);
}

void FileFuzz::TearDown()
{
    // The App goes before the Harness whose services it uses. The watchdog stays until the
    // deferred deletions are done, so a hang during teardown is still noticed.
    app.reset();
    h.reset();
    kw::test::flushDeletes();
    watchdog.reset();
    quiet.reset();
}

std::string FileFuzz::read(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Clears the old controls before showing the form again, so the new load does not overlap with
// leftovers.
void FileFuzz::reload(forms::Form &form)
{
    form.unload();
    kw::test::flushDeletes();
    form.show();
}

void FileFuzz::paintNow(forms::Form &form, uint64_t index)
{
    // Paints only variants 0, 25, 50 and so on, and only if the form has a window. grab() draws at
    // once, without waiting for a paint event.
    if (index % 25 == 0 && form.window()) form.window()->grab();
}

void FileFuzz::fuzz(const std::string &file, const std::string &path, uint64_t defaultVariants,
                    const std::function<void(const Variant &, uint64_t index)> &check)
{
    const RunSettings run = RunSettings::fromEnvironment(defaultVariants);
    const std::string good = read(path);
    // A missing file also reads as empty, and without a good file there is nothing to vary.
    ASSERT_FALSE(good.empty()) << path;
    const auto started = std::chrono::steady_clock::now();
    uint64_t done = 0;
    for (uint64_t i = 0; i < run.variants; ++i) {
        // Replays a single variant. Its seed depends on its own index and not on the variants
        // before it, so skipping those does not change it.
        if (run.only >= 0 && i != static_cast<uint64_t>(run.only)) continue;
        Mutator m(variantSeed(run.seed, file, i));
        // Every variant starts from the good bytes, so damage does not add up from one to the
        // next.
        const Variant v = m.next(good);
        const std::string where = file + " variant " + std::to_string(i) + " of seed " +
                                  std::to_string(run.seed) + " (" + v.how + ")";
        // Names the variant before its file is put in place, so a hang from here on can be traced
        // to it.
        watchdog->begin(where);
        place(path, v);
        {
            SCOPED_TRACE(where);
            check(v, i);
        }
        ++done;
        // Takes the messages collected for this variant, so they do not pile up over the run.
        quiet->take();
        // As the event loop would between two loads: repaints, layouts, deferred deletes.
        QCoreApplication::sendPostedEvents();
        kw::test::flushDeletes();
        // Stops at the first failing variant and keeps its bytes, since later failures would only
        // bury it.
        if (HasFailure()) {
            const std::string keep =
                "/tmp/kwfuzz-" + std::to_string(run.seed) + "-" + std::to_string(i) + ".bin";
            std::ofstream(keep, std::ios::binary) << v.bytes;
            ADD_FAILURE() << "replay: KW_FUZZ_SEED=" << run.seed << " KW_FUZZ_ONLY=" << i
                          << " (variant kept in " << keep << ")";
            break;
        }
    }
    // Put the good file back for whatever the test does next.
    place(path, Variant{Standing::Bytes, good, {}});
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("%s: %llu variants in %.2f s\n", file.c_str(), static_cast<unsigned long long>(done), s);
}

} // namespace kw::fuzz
