#pragma once

#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/dialogs.h"
#include "platform/documents.h"
#include "platform/progress.h"
#include "platform/surface.h"

namespace tg::test {

// Records every box and file dialog; answers from queues (OK, and cancel, when empty).
class FakeDialogs : public Dialogs {
  public:
    struct Box {
        std::string text;
        int style;
        std::string title;
        // The buttons of a box with buttons of its own (Choose), and its default one.
        std::vector<std::string> buttons{};
        int defaultButton = -1;
    };
    std::vector<Box> boxes;
    std::deque<int> answers;
    std::vector<FileDialogRequest> fileRequests;
    std::deque<std::optional<FileChoice>> fileAnswers;
    // Runs while each box is shown, before it is answered.
    std::function<void(const Box&)> onBox;

    int MessageBox(const std::string& text, int style, const std::string& title) override {
        boxes.push_back({text, style, title});
        if (onBox) onBox(boxes.back());
        if (answers.empty()) return kAnswerOk;
        const int answer = answers.front();
        answers.pop_front();
        return answer;
    }
    // A box of named buttons takes the index of its answer from the same queue; with none
    // queued it is closed, as Escape closes it.
    int Choose(const std::string& text, const std::vector<std::string>& buttons, int defaultButton,
               int escapeButton, int icon, const std::string& title) override {
        boxes.push_back({text, icon, title, buttons, defaultButton});
        if (onBox) onBox(boxes.back());
        if (answers.empty()) return escapeButton;
        const int answer = answers.front();
        answers.pop_front();
        return answer;
    }
    std::optional<FileChoice> ChooseFile(const FileDialogRequest& request) override {
        fileRequests.push_back(request);
        if (fileAnswers.empty()) return std::nullopt;
        auto answer = fileAnswers.front();
        fileAnswers.pop_front();
        return answer;
    }
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const auto& box : boxes) texts.push_back(box.text);
        return texts;
    }
};

// Records drawing calls and keeps, for each grid square, the last box drawn on it.
class RecordingSurface : public Surface {
  public:
    struct BoxCall {
        double x1, y1, x2, y2;
        Colour fore, fill;
        int fillStyle;
        int page = 0;
    };
    struct TextCall {
        double x, y;
        std::string text;
        Colour fore;
        int page = 0;
        bool bold = false;
        double fontSize = 0;
    };
    std::vector<BoxCall> boxes;
    std::vector<TextCall> texts;
    int clears = 0;
    std::string fontName;
    double fontSize = 0;
    bool bold = false;
    // Printing: the page being drawn (0 first), the ends of documents, the page's size.
    int page = 0;
    int documentsEnded = 0;
    double pageWidth = 12240;
    double pageHeight = 15120;
    double printableWidth = 11520;  // a quarter-inch margin on either side
    double charWidth = 120;

    void Clear() override {
        ++clears;
        boxes.clear();
        texts.clear();
    }
    void SetForeColor(Colour colour) override { fore_ = colour; }
    Colour ForeColor() const override { return fore_; }
    void SetFillColor(Colour colour) override { fill_ = colour; }
    void SetFillStyle(int style) override { fillStyle_ = style; }
    void SetLineWidth(int) override {}
    void Box(double x1, double y1, double x2, double y2) override {
        boxes.push_back({x1, y1, x2, y2, fore_, fill_, fillStyle_, page});
    }
    void SetPrintPosition(double x, double y) override {
        x_ = x;
        y_ = y;
    }
    void Print(std::string_view text) override {
        texts.push_back({x_, y_, std::string(text), fore_, page, bold, fontSize});
        x_ += TextWidth(text);
    }
    // A fixed-pitch font: charWidth twips a character, 240 high.
    double TextWidth(std::string_view text) override {
        return charWidth * static_cast<double>(text.size());
    }
    double TextHeight(std::string_view) override { return 240; }
    void SetFont(const std::string& name, double points, bool isBold) override {
        fontName = name;
        fontSize = points;
        bold = isBold;
    }
    void EndLine() override {
        x_ = 0;
        y_ += TextHeight("");
    }
    void NewPage() override {
        ++page;
        x_ = 0;
        y_ = 0;
    }
    void EndDoc() override { ++documentsEnded; }
    double PageWidth() override { return pageWidth; }
    double PageHeight() override { return pageHeight; }
    double PrintableWidth() override { return printableWidth; }

    // The last box drawn whose top-left corner is that of square n (1 to 300).
    std::optional<BoxCall> LastBoxOfSquare(int n) const {
        const double x = ((n - 1) % 20) * 250.0;
        const double y = ((n - 1) / 20) * 250.0;
        for (auto it = boxes.rbegin(); it != boxes.rend(); ++it) {
            if (it->x1 == x && it->y1 == y && it->x2 == x + 250 && it->y2 == y + 250) return *it;
        }
        return std::nullopt;
    }

  private:
    Colour fore_ = kBlack;
    Colour fill_ = kBlack;
    int fillStyle_ = kFillTransparent;
    double x_ = 0;
    double y_ = 0;
};

// Documents drawn on recording surfaces, whose file is a fixed text.
class FakeDocuments : public Documents {
  public:
    struct PictureCall {
        PictureFormat format;
        double width, height;
        int dotsPerInch;
        bool transparent;
    };
    RecordingSurface pdf;
    RecordingSurface picture;
    int pdfsStarted = 0;
    DocumentInfo pdfInfo;
    std::vector<PictureCall> pictures;
    std::string bytes = "%PDF-1.4 fake";

    Surface& StartPdf(const DocumentInfo& info) override {
        ++pdfsStarted;
        pdfInfo = info;
        pdf = RecordingSurface();
        return pdf;
    }
    Surface& StartPicture(PictureFormat format, double width, double height, int dotsPerInch,
                          bool transparent) override {
        pictures.push_back({format, width, height, dotsPerInch, transparent});
        picture = RecordingSurface();
        return picture;
    }
    std::string Bytes() override { return bytes; }
};

// Reports of progress that count their advances, remember their labels and cancel when told.
class FakeProgress : public ProgressReports {
  public:
    std::unique_ptr<ProgressReport> Start(const std::string& label) override {
        labels.push_back(label);
        return std::make_unique<Report>(*this);
    }
    std::vector<std::string> labels;
    int advances = 0;
    bool cancel = false;

  private:
    struct Report : ProgressReport {
        explicit Report(FakeProgress& owner) : owner(owner) {}
        bool Advance(std::size_t, std::size_t) override {
            ++owner.advances;
            return !owner.cancel;
        }
        FakeProgress& owner;
    };
};

}  // namespace tg::test
