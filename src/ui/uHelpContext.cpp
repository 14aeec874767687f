/*
 * Each widget stores its help topic as a dynamic property. A lookup walks up the parents to the
 * nearest widget that has one. One function-static service receives every request.
 */
#include "uHelpContext.h"

#include <QTabWidget>
#include <QVariant>
#include <QWidget>

namespace corvadel {

namespace {

const char *const ContextProperty = "helpContext";

THelpService &Service()
{
    // The service is made on first use, so it is empty until SetHelpService fills it.
    static THelpService service;
    return service;
}

} // namespace

void SetHelpContext(QWidget *window, int context)
{
    window->setProperty(ContextProperty, context);
}

int HelpContextOf(const QWidget *widget)
{
    // A widget's own property is checked first. Only if it has none is a tab widget's current page
    // checked.
    for (; widget; widget = widget->parentWidget()) {
        const QVariant context = widget->property(ContextProperty);
        if (context.isValid())
            return context.toInt();
        // Reached from the tabs rather than from inside a page.
        if (const auto *pages = qobject_cast<const QTabWidget *>(widget); pages && pages->currentWidget()) {
            const QVariant page = pages->currentWidget()->property(ContextProperty);
            if (page.isValid())
                return page.toInt();
        }
    }
    return hcContents;
}

void SetHelpService(THelpService service)
{
    Service() = std::move(service);
}

void ShowHelp(QWidget *from, int context)
{
    // An empty function does nothing.
    if (Service())
        Service()(from, context);
}

void RequestHelp(QWidget *from)
{
    ShowHelp(from, HelpContextOf(from));
}

} // namespace corvadel
