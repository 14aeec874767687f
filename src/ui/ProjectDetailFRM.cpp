/*
 * Shows a project's name, date, author and comments in a form, with its last revision date as
 * read-only text, and writes the edited values back only when Store is called. Text fields are
 * capped at MaxTextLength characters. Line breaks in the comments are turned into LF for the memo
 * and back into CR LF on the way out.
 */
#include "ProjectDetailFRM.h"

#include "KorvelEditComp.h"
#include "uHelpContext.h"
#include "uWires.h"

#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace corvadel {

namespace {

// A free-text edit capped at 25 characters and pre-filled with the project's value.
TKorvelEdit *TextField(const char *name, const std::string &text)
{
    auto *edit = new TKorvelEdit;
    edit->setObjectName(QLatin1String(name));
    edit->SetEditType(etFree);
    edit->SetMaxLength(TfrmProjectDetail::MaxTextLength);
    edit->setText(QString::fromStdString(text));
    return edit;
}

// The memo shows one line per line of the comments, however they were
// broken in the file.
QString MemoText(const std::string &comments)
{
    // CR LF pairs are matched before a lone CR, so "a\r\nb\rc" becomes three lines, not four.
    return QString::fromStdString(comments).replace(
        QRegularExpression(QStringLiteral("\r\n|\r")), QStringLiteral("\n"));
}

} // namespace

// Members are initialised in declaration order, with ShownDate last; it is first read in the body,
// where every member is ready.
TfrmProjectDetail::TfrmProjectDetail(const TWireConfigurationList &project, QWidget *parent)
    : QDialog(parent)
    , edtProjectName(TextField("edtProjectName", project.ProjectName))
    , edtAuthor(TextField("edtAuthor", project.Author))
    , dtProjectDate(new QDateEdit)
    , memComments(new QPlainTextEdit)
    , edtLastRevision(new QLineEdit)
    , ShownDate(project.ProjectDate)
{
    setObjectName(QStringLiteral("frmProjectDetail"));
    setWindowTitle(QStringLiteral("Project Detail"));
    SetHelpContext(this, hcProjectDetail);

    dtProjectDate->setObjectName(QStringLiteral("dtProjectDate"));
    dtProjectDate->setCalendarPopup(true);
    dtProjectDate->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
    // The picker shows only the year, month and day of the stored date.
    dtProjectDate->setDate(QDate(ShownDate.Year, ShownDate.Month, ShownDate.Day));
    memComments->setObjectName(QStringLiteral("memComments"));
    memComments->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memComments->setPlainText(MemoText(project.Comments));
    edtLastRevision->setObjectName(QStringLiteral("edtLastRevision"));
    edtLastRevision->setReadOnly(true);
    // Shown as text only; Store does not write it back.
    edtLastRevision->setText(QString::fromStdString(DateToStr(project.LastRevision)));

    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Project Name:"), edtProjectName);
    form->addRow(QStringLiteral("Project Date:"), dtProjectDate);
    form->addRow(QStringLiteral("Author:"), edtAuthor);
    form->addRow(QStringLiteral("Comments:"), memComments);
    form->addRow(QStringLiteral("Last Revision Date:"), edtLastRevision);
    layout->addLayout(form);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(buttons, &QDialogButtonBox::helpRequested, this, [this] { RequestHelp(this); });
    layout->addWidget(buttons);
}

std::string TfrmProjectDetail::CommentsText() const
{
    // Splitting on LF and rejoining with CR LF turns "a\nb" into "a\r\nb", the reverse of
    // MemoText.
    return memComments->toPlainText().split(QLatin1Char('\n')).join(QStringLiteral("\r\n")).toStdString();
}

void TfrmProjectDetail::Store(TWireConfigurationList &project) const
{
    // The picked day replaces only the date parts of this copy.
    TDateTime date = ShownDate;
    const QDate picked = dtProjectDate->date();
    date.Year = picked.year();
    date.Month = picked.month();
    date.Day = picked.day();
    project.SetProjectName(edtProjectName->text().toStdString());
    project.SetProjectDate(date);
    project.SetAuthor(edtAuthor->text().toStdString());
    project.SetComments(CommentsText());
}

} // namespace corvadel
