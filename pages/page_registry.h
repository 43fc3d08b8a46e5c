#pragma once

#include "JstLabel/jst_label.h"
#include "platform/controls.h"
#include "platform/movie_control.h"
#include "platform/pixel_budget.h"

#include <QPointer>
#include <memory>
#include <string>
#include <vector>

namespace zk {

class Scheduler;
class Services;

// The page registry: every control the shown page's lines created, indexed
// from 0 per kind. An entry is empty when a command has freed its control.
class PageRegistry {
public:
    PageRegistry(QWidget& mainWindow, Services& services, Scheduler& scheduler);

    std::vector<std::string> overlayPages;
    // What the page's pictures may hold decoded; a new page starts it anew.
    const std::shared_ptr<PixelBudget> pixelBudget = std::make_shared<PixelBudget>();
    std::vector<QPointer<PictureControl>> pictures;
    std::vector<QPointer<LabelControl>> labels;
    std::vector<QPointer<JustifiedLabel>> justifiedLabels;
    std::vector<QPointer<PanelControl>> panels;
    std::vector<QPointer<MovieControl>> flashes;

    // Frees every page control: pictures, labels, justified labels, panels,
    // movies, in this order. Controls go with deleteLater, so that a control
    // whose own event led here is never freed inside that event.
    void clearPage();

    // The control at index, or nullptr for an index outside the array or an
    // entry a command has freed.
    template <typename T>
    static T* at(const std::vector<QPointer<T>>& controls, int index) {
        return index >= 0 && index < static_cast<int>(controls.size()) ? controls[static_cast<size_t>(index)].data()
                                                                         : nullptr;
    }

    int addPicture();
    int addLabel();
    int addJustifiedLabel();
    int addPanel();
    int addFlash();

private:
    // Hidden, on the main window, no hint, default cursor, no handlers.
    void prepare(Control& control);

    QWidget& mainWindow_;
    Services& services_;
    Scheduler& scheduler_;
};

}  // namespace zk
