#pragma once

#include <deque>
#include <string>
#include <vector>

#include "headless/recording_surface.h"
#include "platform/printer.h"

namespace astrivo {

// A printer for tests: the page is a RecordingSurface, the set-up answers
// from a script, and every set-up, begin and end is counted.
class HeadlessPrinter : public Printer {
  public:
    // Default page: the printable area of an A4 sheet without margins,
    // 210 x 297 mm, in printer units.
    static constexpr int kA4Width = 630;
    static constexpr int kA4Height = 891;

    // A printer whose page is width x height printer units.
    explicit HeadlessPrinter(int width = kA4Width, int height = kA4Height);

    bool setUp(const std::string& fileName) override;
    bool begin(const std::string& title) override;
    void end() override;
    std::string outputFile() const override { return outputFile_; }
    int pageWidth() const override { return page_.width(); }
    int pageHeight() const override { return page_.height(); }
    DrawingSurface& pageSurface() override { return page_; }

    // Gives the page a new size in printer units; the recorded calls are dropped.
    void setPageSize(int width, int height) { page_ = RecordingSurface(width, height); }
    // Scripts the answer of the next set-up (answered in order; with none
    // left a set-up is confirmed).
    void scriptSetUp(bool confirmed) { answers_.push_back(confirmed); }
    // Sets the file the jobs print to (none at first: they go to a printer).
    void setOutputFile(const std::string& path) { outputFile_ = path; }
    // Sets whether begin() succeeds (true at first).
    void setCanBegin(bool canBegin) { canBegin_ = canBegin; }

    // Returns the file names passed to every set-up so far, in order.
    const std::vector<std::string>& setUpFileNames() const { return setUpFileNames_; }
    // Returns the titles of the jobs begun so far, in order.
    const std::vector<std::string>& titles() const { return titles_; }
    // Returns how many jobs have begun.
    int beginCount() const { return beginCount_; }
    // Returns how many jobs have ended.
    int endCount() const { return endCount_; }
    // Returns true between a successful begin() and its end().
    bool isPrinting() const { return printing_; }
    // Returns the page surface with the calls recorded on it.
    const RecordingSurface& page() const { return page_; }
    // Returns the page surface, e.g. to forget its calls.
    RecordingSurface& page() { return page_; }

  private:
    RecordingSurface page_;
    std::deque<bool> answers_;
    bool confirmed_ = false;
    bool canBegin_ = true;
    bool printing_ = false;
    std::vector<std::string> setUpFileNames_;
    std::vector<std::string> titles_;
    std::string outputFile_;
    int beginCount_ = 0;
    int endCount_ = 0;
};

}  // namespace astrivo
