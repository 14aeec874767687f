/*
 * Builds the pair of callbacks that show a calculation's results and an error listing. The result
 * callback makes a throwaway window when it is given no parent. With a parent, it keeps one window
 * behind a shared guarded pointer and reuses it while the parent, project and settings are the
 * very same objects; otherwise it deletes that window and builds a new one. The listing callback
 * makes a fresh error window on each call.
 */
#include "uResultWindows.h"

#include "ErrorMessageFRM.h"
#include "uGlobalSettings.h"

#include <QPointer>

#include <memory>

namespace corvadel {

TResultWindows ResultWindows(const TGlobalSetting &settings, TShowModal show)
{
    // The result window is built once per main window and filled again at
    // every calculation: building it costs as much as a large project's
    // calculation.
    auto kept = std::make_shared<QPointer<TfrmDisplayResult>>();
    return { [show, kept](
                 QWidget *parent, const TWireConfigurationList &project, const TGlobalSetting &settings, int sequence) {
                // Without a parent the window lives on the stack only while `show` runs, so
                // nothing is kept for the next call.
                if (!parent) {
                    TfrmDisplayResult window(project, settings, sequence);
                    window.ShowModal = show;
                    show(window);
                    return;
                }
                TfrmDisplayResult *window = *kept;
                // Reuse depends on the identity of the project and settings, not on whether they
                // are equal. The QPointer reads as null once the kept window has been destroyed
                // elsewhere, which forces a rebuild.
                if (window && window->parentWidget() == parent && &window->ShownProject() == &project
                    && &window->ShownSettings() == &settings) {
                    window->ShowProject(sequence);
                } else {
                    // Deleting a null pointer does nothing, so the first call simply builds a
                    // window.
                    delete window;
                    window = new TfrmDisplayResult(project, settings, sequence, parent);
                    window->ShowModal = show;
                    *kept = window;
                }
                show(*window);
            },
        [show, &settings](QWidget *parent, const QString &listing) {
            TfrmErrorMessage window(listing, settings.ResizeForm, parent);
            show(window);
        } };
}

} // namespace corvadel
