// Extraction against a plain copy of the same bytes, on real files (run by hand).
//   build/native/bench/extract_bench
// Prints, per case, the best of two rounds of each way, the ratios and the peak memory.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "pack/package_writer.h"
#include "package/package_reader.h"
#include "backends/doubles/fake_platform.h"
#include "backends/doubles/recording_log.h"
#include "ui/wizard_layout.h"

using namespace typloom::package;

namespace {
namespace fs = std::filesystem;
using namespace typloom;

// Source files, piecewise copies and comparisons all go through buffers of this size, so this
// process holds no 256 MiB entry whole while its own peak memory is being measured.
constexpr std::size_t Chunk = 1 << 20;
constexpr std::size_t ImageSize = 64 * 1024;

// Entries are numbered from 1 to entries and share one size; what is the heading printed over the
// results.
struct Case {
    const char* what;
    int entries;
    std::size_t entrySize;
};

// Entry k's bytes, made in pieces so that neither the package nor the sources are ever held whole.
void Fill(int k, std::size_t offset, char* out, std::size_t count) {
    // The generator is seeded from the entry and the 4096-byte block, so pieces join up to the
    // same bytes as one fill of the whole entry. This holds only when offset is a multiple of
    // 4096, as a start inside a block would begin that block's sequence afresh. The callers pass 0
    // or multiples of 1 MiB: offset 1048576 seeds block 256, just as a fill from 0 does on
    // reaching that byte.
    std::uint32_t x = static_cast<std::uint32_t>(k) * 2654435761u + static_cast<std::uint32_t>(offset / 4096);
    for (std::size_t i = 0; i < count; ++i) {
        if ((offset + i) % 4096 == 0) x = static_cast<std::uint32_t>(k) * 2654435761u + static_cast<std::uint32_t>((offset + i) / 4096);
        x = x * 1664525u + 1013904223u;
        // The top byte is taken because the low bits of such a generator repeat after short
        // periods.
        out[i] = static_cast<char>(x >> 24);
    }
}

void WriteEntryData(std::ofstream& out, int k, std::size_t size) {
    std::vector<char> buffer(Chunk);
    // The last piece may be shorter: an entry of 16 KiB is a single piece of 16384 bytes.
    for (std::size_t done = 0; done < size; done += Chunk) {
        std::size_t n = std::min(Chunk, size - done);
        Fill(k, done, buffer.data(), n);
        out.write(buffer.data(), static_cast<std::streamsize>(n));
    }
}

std::string Name(int k) { return "entry" + std::to_string(k) + ".ttf"; }

// Written by the builder's own writer, in a child process: the writer takes every entry's bytes
// whole, and the peak memory measured here must be the extraction's alone.
void BuildPackage(const fs::path& exe, const Case& c) {
    const pid_t child = fork();
    if (child == 0) {
        std::vector<std::string> names, data;
        for (int k = 1; k <= c.entries; ++k) {
            names.push_back(Name(k));
            data.emplace_back(c.entrySize, '\0');
            Fill(k, 0, data.back().data(), c.entrySize);
        }
        std::vector<pack::Entry> entries;
        // A second loop, run once names and data have stopped growing, so that no reallocation can
        // move the strings the entries are made from.
        for (std::size_t i = 0; i < names.size(); ++i) entries.push_back({names[i], data[i]});
        std::ofstream out(exe, std::ios::binary);
        out << std::string(ImageSize, 'M');
        pack::WriteEntries(entries, [&](std::string_view piece) {
            out.write(piece.data(), static_cast<std::streamsize>(piece.size()));
        });
        // Closing flushes what is still buffered, so a write that fails this late also shows in
        // the stream's state and turns into exit code 1.
        out.close();
        // _exit leaves out the stdio flush of a normal exit: the child inherits whatever the
        // parent has printed but not yet flushed, and would print the first case's results a
        // second time.
        _exit(out ? 0 : 1);
    }
    int status = 0;
    // The order matters: waitpid given the -1 of a failed fork would wait for any child, and
    // WEXITSTATUS means something only after WIFEXITED. A child killed by a signal counts as a
    // failure too. Exit code 2 keeps this apart from the 1 main returns for differing files.
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "the package could not be written\n");
        std::exit(2);
    }
}

void BuildSources(const fs::path& folder, const Case& c) {
    fs::create_directories(folder);
    for (int k = 1; k <= c.entries; ++k) {
        std::ofstream out(folder / Name(k), std::ios::binary);
        WriteEntryData(out, k, c.entrySize);
    }
}

// A plain copy in user space: read and write in pieces of 1 MiB.
void CopyInPieces(const fs::path& from, const fs::path& to) {
    std::ifstream in(from, std::ios::binary);
    std::ofstream out(to, std::ios::binary | std::ios::trunc);
    // The last read comes up short and fails, but gcount still tells how much it brought. A file
    // of 16 KiB fails the first read with a count of 16384, which is written; the next read brings
    // 0 and ends the loop.
    std::vector<char> buffer(Chunk);
    while (in.read(buffer.data(), Chunk) || in.gcount() > 0) out.write(buffer.data(), in.gcount());
}

bool SameBytes(const fs::path& a, const fs::path& b) {
    std::ifstream x(a, std::ios::binary), y(b, std::ios::binary);
    std::vector<char> p(Chunk), q(Chunk);
    while (x && y) {
        x.read(p.data(), Chunk);
        y.read(q.data(), Chunk);
        // The counts are compared first, so memcmp sees only bytes that both reads delivered.
        // Files of different lengths part here, at the latest where the shorter one runs out.
        if (x.gcount() != y.gcount() || std::memcmp(p.data(), q.data(), static_cast<std::size_t>(x.gcount())) != 0)
            return false;
    }
    return !x && !y;
}

template <class F>
double Seconds(F&& f) {
    auto start = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double PeakMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // KiB on Linux
}

// Package, sources and copies all lie under the fake file system's root. Map turns the Windows
// paths the reader uses into host paths, so plain streams can write the package and compare what
// was extracted.
bool Run(const Case& c) {
    doubles::FakePlatform fake{ui::WizardLayout()};
    fake.process.exeFolder = "C:\\Program\\";
    fake.process.exeName = "setup.exe";
    fake.process.tempFolder = "C:\\Temp\\";
    fs::create_directories(fake.files.Map("C:\\Program"));
    fs::create_directories(fake.files.Map("C:\\Temp"));
    const fs::path sources = fake.files.root() / "sources", copies = fake.files.root() / "copies";
    BuildPackage(fake.files.Map("C:\\Program\\setup.exe"), c);
    BuildSources(sources, c);
    fs::create_directories(copies);
    // Read after the package and sources are written and before the reader exists, so the
    // difference from the later reading is what the timed rounds and the reader's set-up added.
    const double peakBefore = PeakMiB();

    package::RunFolder folder(fake.files, fake.process);
    doubles::RecordingLog log;
    PackageReader self(fake.files, fake.process, folder, log, [&] { fake.toolkit.ProcessMessages(); });
    std::vector<std::string> packagedFiles;
    // The scan and the making of the folder happen once, outside the timed calls: the extraction's
    // time is that of ExtractPackage alone.
    self.ScanPackage(fake.process.ExePath(), packagedFiles);
    self.MakeExtractFolder();

    double copy = 1e30, pieces = 1e30, extract = 1e30;
    // The quicker round counts, so a single round slowed by uncached files or other load does not
    // decide. In the second round the copies already exist, hence overwrite_existing, without
    // which copy_file would fail.
    for (int round = 0; round < 2; ++round) {
        copy = std::min(copy, Seconds([&] {
                            for (int k = 1; k <= c.entries; ++k)
                                fs::copy_file(sources / Name(k), copies / Name(k), fs::copy_options::overwrite_existing);
                        }));
        pieces = std::min(pieces, Seconds([&] {
                              for (int k = 1; k <= c.entries; ++k) CopyInPieces(sources / Name(k), copies / Name(k));
                          }));
        extract = std::min(extract, Seconds([&] { self.ExtractPackage(); }));
    }
    // Read before the comparison, whose two buffers of 1 MiB each could otherwise raise the peak.
    const double peak = PeakMiB();

    bool same = static_cast<int>(packagedFiles.size()) == c.entries;
    for (int k = 1; same && k <= c.entries; ++k) same = SameBytes(copies / Name(k), fake.files.Map(self.ExtractFolder() + Name(k)));

    // The memory aim is one entry plus 16 MiB: 272.0 for the entry of 256 MiB, and 16.0 as printed
    // for entries of 16 KiB.
    const double entryMiB = static_cast<double>(c.entrySize) / (1 << 20);
    std::printf("%s\n", c.what);
    std::printf("  copy_file      %8.3f s\n", copy);
    std::printf("  read+write     %8.3f s   (pieces of 1 MiB)\n", pieces);
    std::printf("  extraction     %8.3f s\n", extract);
    std::printf("  ratio          %8.2f   to copy_file (aim: at most 1.50)\n", extract / copy);
    std::printf("  ratio          %8.2f   to read+write\n", extract / pieces);
    std::printf("  peak memory    %8.1f MiB (before extracting %.1f MiB; aim: at most %.1f MiB)\n", peak, peakBefore,
                entryMiB + 16);
    std::printf("  files          %s\n", same ? "identical to the copies" : "DIFFERENT FROM THE COPIES");
    // Only the comparison of bytes decides the result; the aims for time and memory are printed
    // for the reader to judge.
    return same;
}

}  // namespace

int main() {
    // The small entries first: the peak memory is a high-water mark of the whole process.
    bool ok = Run({"4096 entries of 16 KiB", 4096, 16 * 1024});
    // Run stands left of &&, so the large case runs even when the small one has failed.
    ok = Run({"one entry of 256 MiB", 1, 256u << 20}) && ok;
    return ok ? 0 : 1;
}
