#pragma once

#include "app/App.h"
#include "board/kwi1.h"
#include "fakes/FakeServices.h"
#include "fakes/UserClick.h"
#include "rules/Cheatchart.h"
#include "shell/Grey.h"
#include "shell/Startautoplay2.h"
#include "shell/Startplay2.h"
#include "shell/TeacherGuide.h"
#include "shell/Titlefrm.h"
#include "shell/languages.h"
#include "support/CaseName.h"

#include <QTemporaryDir>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace kw::test {

// Frees the widgets of unloaded forms, as the event loop would after an event.
void flushDeletes();
// Runs the event loop for `ms` of real time, as a program left idle runs it.
void processEventsFor(int ms);

// Fake services around a real data folder and a fresh user folder.
struct Harness : FakeServices
{
    explicit Harness(const std::string &dataDir = KW_BUILD_DATA_DIR) : FakeServices(dataDir) {}

    // Names of the sounds played so far, as the game names them ("click" for wav/click.wav).
    std::vector<std::string> soundNames() const;
    std::string userFile(const std::string &name) const;
    void writeUserFile(const std::string &name, const std::string &content) const;
};

// A copy of the data tree in a temporary folder, for tests that remove or damage a file.
struct DataCopy
{
    DataCopy();
    QTemporaryDir dir;
    std::string path() const { return dir.path().toStdString(); }
    // `rel` is a path in the tree or a name as the game gives it ("Images\\logo2.jpg").
    void remove(const std::string &rel) const;
    void write(const std::string &rel, const std::string &content) const;
    std::string file(const std::string &rel) const;
};

// A harness with a whole App on top of it.
class AppTest : public ::testing::Test
{
  protected:
    void SetUp() override { makeApp(KW_BUILD_DATA_DIR); }
    void TearDown() override
    {
        app.reset();
        h.reset();
        flushDeletes();
    }
    void makeApp(const std::string &dataDir)
    {
        app.reset();
        h = std::make_unique<Harness>(dataDir);
        app = std::make_unique<App>(h->services);
    }
    // A click on a control as the user makes it: press and release inside it.
    static void click(forms::Control &c);

    std::unique_ptr<Harness> h;
    std::unique_ptr<App> app;
};

} // namespace kw::test

namespace kw::test {

// A small data tree made by the test: text.csv with "T<language>.<row>" in every cell,
// rules.csv with "R<language>.<row>", the real neighbour table and a plain title picture.
struct FixtureTree
{
    FixtureTree();
    QTemporaryDir dir;
    std::string path() const { return dir.path().toStdString(); }
    void write(const std::string &rel, const std::string &content) const;
    void remove(const std::string &rel) const;
    // The first `fields` fields of a table file in the fixture's naming.
    static std::string table(char prefix, int rows, int fields = -1);
};

} // namespace kw::test
