/*
 * Creates the page's controls and keeps them in one array per kind. The add methods create a
 * control on the main window, bring it to the common starting state, append it and return its
 * index, which the page branches store in their line's record. The QPointer entries do not own the
 * controls and turn null when one is destroyed, so an entry may be empty while later indexes stay
 * valid.
 */
#include "pages/page_registry.h"

#include "platform/fonts.h"
#include "platform/services.h"

namespace zk {

PageRegistry::PageRegistry(QWidget& mainWindow, Services& services, Scheduler& scheduler)
    : mainWindow_(mainWindow), services_(services), scheduler_(scheduler) {}

namespace {
template <typename T>
void release(std::vector<QPointer<T>>& controls) {
    for (QPointer<T>& control : controls)
        if (control) control->release();
    // From here on, indexes handed out earlier mean nothing; the next page counts from 0 again.
    controls.clear();
}
}  // namespace

void PageRegistry::clearPage() {
    release(pictures);
    release(labels);
    release(justifiedLabels);
    release(panels);
    release(flashes);
    overlayPages.clear();
    // Resets the budget object itself, which pictures share through their pointer, and does not
    // replace it.
    pixelBudget->reset();
}

void PageRegistry::prepare(Control& control) {
    control.hide();
    control.setHintShown(false);
    control.setHint(QString());
    control.unsetCursor();
    control.clearHandlers();
}

int PageRegistry::addPicture() {
    auto* picture = new PictureControl(&mainWindow_, services_);
    prepare(*picture);
    picture->setPixelBudget(pixelBudget);
    pictures.emplace_back(picture);
    return static_cast<int>(pictures.size()) - 1;
}

int PageRegistry::addLabel() {
    auto* label = new LabelControl(&mainWindow_, services_);
    prepare(*label);
    label->setFont(lessonFont("Tahoma"));
    label->fontColour = Qt::black;
    labels.emplace_back(label);
    return static_cast<int>(labels.size()) - 1;
}

int PageRegistry::addJustifiedLabel() {
    auto* label = new JustifiedLabel(&mainWindow_, services_);
    prepare(*label);
    label->setFont(lessonFont("Tahoma"));
    label->fontColour = Qt::black;
    justifiedLabels.emplace_back(label);
    return static_cast<int>(justifiedLabels.size()) - 1;
}

int PageRegistry::addPanel() {
    auto* panel = new PanelControl(&mainWindow_, services_);
    prepare(*panel);
    panel->bevel = false;
    panels.emplace_back(panel);
    return static_cast<int>(panels.size()) - 1;
}

int PageRegistry::addFlash() {
    auto* movie = new MovieControl(&mainWindow_, services_, scheduler_);
    prepare(*movie);
    flashes.emplace_back(movie);
    return static_cast<int>(flashes.size()) - 1;
}

}  // namespace zk
