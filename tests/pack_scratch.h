/*
 * Gives a test a scratch folder, binary writing and reading of files in it, and streams to catch a
 * command's output.
 */
#pragma once
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "backends/doubles/disk_files.h"

// The builder's commands on real files in a scratch folder.
namespace typloom::pack::test {

class PackScratch : public ::testing::Test {
protected:
    std::string Put(const std::string& name, const std::string& bytes) {
        std::string path = (files_.root() / name).string();
        // The unnamed stream closes at the end of this statement, so the file is complete before
        // its path is returned.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    std::string Get(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    doubles::DiskFiles files_{doubles::MakeScratchRoot()};
    std::ostringstream report_, warnings_;
};

}  // namespace typloom::pack::test
