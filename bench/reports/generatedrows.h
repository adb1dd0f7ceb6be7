// The cursor of a report source whose rows are made on demand from their number, so the data
// itself takes no memory: a benchmark's source says only what each row holds.
#pragma once

#include "reports/engine/reportdatasource.h"

#include <sys/resource.h>

class GeneratedRowCursor : public ReportDataSource {
public:
    explicit GeneratedRowCursor(int count) : m_count(count) {}
    void first() override { m_row = 1; m_eof = m_count == 0; }
    void next() override
    {
        if (m_row < m_count)
            ++m_row;
        else
            m_eof = true;
    }
    void prior() override
    {
        m_eof = false;
        if (m_row > 1)
            --m_row;
    }
    bool eof() const override { return m_eof; }
    int recordNumber() const override { return m_count ? m_row : 0; }
    int recordCount() const override { return m_count; }

protected:
    int m_count;
    int m_row = 1;

private:
    bool m_eof = true;
};

// The process's peak resident memory so far.
inline long peakRssKb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}
