/*
 * Records an undoable step by serialising the project parts its scope names, once in the
 * constructor and once in Finish, and restores either side from that text through Take. For list
 * scopes the constructor also keeps the sequence pointers in order. Finish must therefore run
 * while those pointers are still the project's, because KeepListChange tells surviving sequences
 * from added and removed ones by their addresses.
 */
#include "uProjectStep.h"

#include "uTopology.h"
#include "uWires.h"
#include "uXMLBaseObject.h"

#include <stdexcept>
#include <unordered_set>

namespace corvadel {

namespace {

template<class List>
std::string ElementsText(const List &objects)
{
    TXMLTextWriter writer(true);
    for (const auto *object : objects)
        object->WriteXML(writer);
    std::string text = std::move(writer.Text());
    text.shrink_to_fit(); // kept for the whole history: no room to grow
    return text;
}

std::string SequenceText(const TWireConfiguration &sequence)
{
    // A one-element array lets a single sequence reuse the list writer; ReadSequence relies on the
    // text holding exactly this one element.
    const TWireConfiguration *one[] = { &sequence };
    return ElementsText(one);
}

std::unique_ptr<TWireConfiguration> ReadSequence(const TWireConfigurationList &project, const std::string &text)
{
    TXMLBaseObject root;
    root.Parse(text);
    // Only the first parsed element is read, so the text must come from SequenceText; its element
    // name picks the sequence type before its values are read.
    const TXMLBaseObject &element = *root.Children.front();
    auto sequence = project.CreateSequence(SequenceTypeOfElement(element.Name));
    sequence->FromXML(element);
    return sequence;
}

void ReadCombinations(TCombinationList &combinations, const std::string &text)
{
    combinations.FreeAll();
    TXMLBaseObject root;
    root.Parse(text);
    for (const TXMLBaseObject *element : root.Children) {
        auto combination = std::make_unique<TCombination>();
        combination->FromXML(*element);
        combinations.Add(std::move(combination));
    }
}

std::vector<int> Numbers(const TWireConfigurationList &project)
{
    std::vector<int> numbers;
    numbers.reserve(size_t(project.Count()));
    for (const TWireConfiguration *sequence : project)
        numbers.push_back(sequence->Number);
    return numbers;
}

} // namespace

// Touched stays null for a scope without a sequence number, and the constructor then keeps no
// sequence text.
TProjectStep::TProjectStep(const TWireConfigurationList &project, TStepScope scope)
    : FScope(scope)
    , Touched(scope.Sequence ? project.FindByNumber(scope.Sequence) : nullptr)
{
    Keep(project, Before, Touched);
    // Pointers in list order, with Before.Numbers at the same positions, let Finish tell which
    // sequences survived and what number each had.
    if (FScope.Parts & ppSequenceList) {
        for (const TWireConfiguration *sequence : project)
            Order.push_back(sequence);
        Before.Numbers = Numbers(project);
    }
}

void TProjectStep::Keep(const TWireConfigurationList &project, TState &state, const TWireConfiguration *touched) const
{
    if (touched) {
        const int index = project.IndexOf(touched);
        // Only a step over the list of sequences may add or remove one.
        if (index < 0)
            throw std::logic_error("a step removed a sequence it was not allowed to");
        state.Sequences.push_back({ index, true, SequenceText(*touched) });
    }
    if (FScope.Parts & ppCombinations)
        state.Combinations = ElementsText(project.Combinations);
    if (FScope.Parts & ppDetails)
        state.Details = { project.ProjectName, project.Author, project.Comments, project.ProjectDate };
}

void TProjectStep::Finish(const TWireConfigurationList &project)
{
    if (FScope.Parts & ppSequenceList)
        KeepListChange(project);
    else
        Keep(project, After, Touched);
    // The pointers are dropped once both sides are kept, so no later call reads sequences the
    // project may since have freed.
    Order = {};
    Touched = nullptr;
}

void TProjectStep::KeepListChange(const TWireConfigurationList &project)
{
    const std::unordered_set<const TWireConfiguration *> before(Order.begin(), Order.end());
    std::unordered_set<const TWireConfiguration *> after;
    for (const TWireConfiguration *sequence : project)
        after.insert(sequence);
    std::vector<int> keptBefore;
    // Worked case: A, B, C numbered 1, 2, 3, with B removed and C renumbered to 2, gives
    // keptBefore 1, 3 and keptAfter 1, 2, so both number lists stay; Before.Sequences holds B at
    // index 1, marked not kept.
    for (size_t i = 0; i < Order.size(); ++i) {
        if (after.count(Order[i])) {
            keptBefore.push_back(Before.Numbers[i]);
            continue;
        }
        // A removed sequence comes back from its text, kept only for the one named.
        if (Order[i] != Touched)
            throw std::logic_error("a step removed a sequence it was not allowed to");
        // The removed sequence must be Touched, which the constructor stored as the only entry of
        // Before.Sequences.
        Before.Sequences.front().Kept = false;
    }
    const TWireConfiguration *touched = after.count(Touched) ? Touched : nullptr;
    // Passing no sequence keeps only combinations and details here; the after side's sequences are
    // gathered below by position.
    Keep(project, After, nullptr);
    std::vector<int> keptAfter;
    for (int i = 0; i < project.Count(); ++i) {
        const TWireConfiguration *sequence = project.Objects(i);
        const bool kept = before.count(sequence) != 0;
        if (kept)
            keptAfter.push_back(sequence->Number);
        // Added sequences are stored so Undo can delete them and Redo recreate them; a surviving
        // touched sequence is stored with its new text.
        if (!kept || sequence == touched)
            After.Sequences.push_back({ i, kept, SequenceText(*sequence) });
    }
    if (keptBefore == keptAfter)
        Before.Numbers.clear(); // nothing was renumbered
    else
        After.Numbers = Numbers(project);
    Before.Numbers.shrink_to_fit();
}

bool TProjectStep::Changed() const
{
    return !(Before == After);
}

void TProjectStep::Take(TWireConfigurationList &project, const TState &from, const TState &to) const
{
    // Deleting from the highest index down keeps the lower recorded indices valid while the
    // departing side's additions are removed.
    for (auto it = from.Sequences.rbegin(); it != from.Sequences.rend(); ++it)
        if (!it->Kept)
            project.Delete(it->Index);
    for (const TSequenceText &sequence : to.Sequences) {
        // A sequence present on both sides is replaced in place, and one absent on the far side is
        // inserted; ascending order puts each at its recorded index.
        if (sequence.Kept)
            project.Delete(sequence.Index);
        project.Insert(sequence.Index, ReadSequence(project, sequence.Text));
    }
    // Numbers are applied by position after all inserts, which restores renumbered survivors; an
    // empty list leaves the numbers as the texts gave them.
    for (size_t i = 0; i < to.Numbers.size(); ++i)
        project.Objects(int(i))->SetNumber(to.Numbers[i]);
    if (FScope.Parts & ppCombinations)
        ReadCombinations(project.Combinations, to.Combinations);
    if (FScope.Parts & ppDetails) {
        project.ProjectName = to.Details.ProjectName;
        project.Author = to.Details.Author;
        project.Comments = to.Details.Comments;
        project.ProjectDate = to.Details.ProjectDate;
    }
}

size_t TProjectStep::Bytes(const TState &state)
{
    size_t bytes = state.Sequences.capacity() * sizeof(TSequenceText) + state.Numbers.capacity() * sizeof(int)
        + state.Combinations.capacity() + state.Details.ProjectName.capacity() + state.Details.Author.capacity()
        + state.Details.Comments.capacity();
    for (const TSequenceText &sequence : state.Sequences)
        bytes += sequence.Text.capacity();
    return bytes;
}

size_t TProjectStep::Bytes() const
{
    return sizeof(*this) + Bytes(Before) + Bytes(After);
}

} // namespace corvadel
