// The visible rows of a client dataset by position, as grids reach them: a
// grid asks for the rows it paints one after the other, so each walk starts
// from the row reached last, while the rows have not changed since.
#include <cstdlib>

#include "platform/dataset/clientdataset.h"
#include "platform/os/error.h"

namespace zv::ds {

ClientDataSet::Iter ClientDataSet::rowAt(int position) const {
    Iter it = begin_;
    int at = 0;
    if (reachedGeneration_ == generation_ && reachedPosition_ >= 0 &&
        std::abs(position - reachedPosition_) < position) {
        it = reached_;
        at = reachedPosition_;
    }
    for (; at < position; ++at)
        ++it;
    for (; at > position; --at)
        --it;
    reached_ = it;
    reachedPosition_ = position;
    reachedGeneration_ = generation_;
    return it;
}

int ClientDataSet::recNo() const {
    if (!active() || isEmpty() || current_ == end_) return -1;
    if (reachedGeneration_ == generation_ && reachedPosition_ >= 0 && reached_ == current_)
        return reachedPosition_;
    const int position = static_cast<int>(std::distance(begin_, current_));
    reached_ = current_;
    reachedPosition_ = position;
    reachedGeneration_ = generation_;
    return position;
}

void ClientDataSet::moveTo(int position) {
    cancelPending();
    if (position < 0 || position >= recordCount())
        throw Error(QStringLiteral("%1: no row at position %2").arg(name_).arg(position + 1));
    goTo(rowAt(position));
}

QString ClientDataSet::valueAt(int position, int index) const {
    if (!active() || position < 0 || position >= recordCount() || index < 0 ||
        index >= defs_.size())
        return {};
    const QString& v = stored(*rowAt(position), index);
    return v.isNull() ? QLatin1String("") : v;
}

}  // namespace zv::ds
