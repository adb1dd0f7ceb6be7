// The SPED block base and the one writer every declared block runs on: it holds the
// block's record tree, adds records under their parents, writes them depth first from
// their field tables, and keeps the line and record counters the closing records and
// block 9 need. Callers never count.
#pragma once

#include "fiscal/sped/recordlayout.h"
#include "fiscal/sped/virutxtclass.h"

#include <QDate>
#include <functional>
#include <memory>
#include <vector>

using TWriteRegistroEvent = std::function<void(QString& ALinha)>;
using TCheckRegistroEvent = std::function<void(Record& ARegistro, bool& AAbortar)>;

class TVIRuSPED : public TVIRuTXTClass {
public:
    QDate DT_INI() const { return m_dtIni; }
    virtual void setDT_INI(const QDate& d) { m_dtIni = d; }
    QDate DT_FIN() const { return m_dtFin; }
    virtual void setDT_FIN(const QDate& d) { m_dtFin = d; }
    bool Gravado() const { return m_gravado; }
    void setGravado(bool v) { m_gravado = v; }
    // Throws every record away: the block is as freshly created.
    virtual void LimpaRegistros();

protected:
    virtual void MontaRegistros() {}
    virtual void DesmontaRegistros() {}

private:
    QDate m_dtIni;
    QDate m_dtFin;
    bool m_gravado = false;
};

// Extra lines before and after a record type's list and the chance to change each line.
struct RecordEvents {
    TWriteRegistroEvent before;
    TWriteRegistroEvent write;
    TWriteRegistroEvent after;
};

class SpedBlock : public TVIRuSPED {
public:
    explicit SpedBlock(const BlockLayout& layout);
    ~SpedBlock() override;

    const BlockLayout& layout() const { return m_layout; }
    // Block 0 of the same file, read for record 0000 (layout version, state, profile);
    // block 0 itself leaves it unset.
    void setBloco0(const SpedBlock* bloco0) { m_bloco0 = bloco0; }
    void setDT_INI(const QDate& d) override;
    void setDT_FIN(const QDate& d) override;

    Record& opening() { return *m_opening; }   // X001
    Record* header() { return m_header.get(); } // 0000 in block 0
    const Record* header() const { return m_header.get(); }
    // A new record of that code under the last record of each level above it (the single
    // one when the type holds one); throws EVIRuSPEDFiscalException when a parent is missing.
    Record& RegistroNew(QStringView code);

    void setEvents(QStringView code, RecordEvents events);
    void setCheck(QStringView code, TCheckRegistroEvent check);

    // The header and the opening line once per file, then every record added since the last
    // call; the top-level lists are emptied.
    void WriteOpening();
    void WriteClosing();  // X990 with the block's lines, itself included

    void startFile();  // lines and counters back to zero; records stay
    int count(QStringView code) const;
    int lineCount() const { return m_lines; }
    // (code, count) of every record type written, in declaration order.
    QList<std::pair<QString, int>> registrations() const;
    SpedContext context() const;

    void LimpaRegistros() override;

protected:
    void MontaRegistros() override;
    void DesmontaRegistros() override;

private:
    void prepareWrite(const SpedContext& ctx);
    void writeList(Record& parent, int childIndex, const SpedContext& ctx);
    bool writeOne(Record& r, const SpedContext& ctx, bool withChildren = true);  // false when skipped
    void writeSingle(Record& r, const SpedContext& ctx);
    void appendField(const Record& r, const FieldLayout& f, quint32 flags, const SpedContext& ctx);
    void appendText(const Record& r, const FieldLayout& f, QStringView text, bool nulo);
    void addExtra(const TWriteRegistroEvent& event);
    void report(const Record& r, const FieldLayout& f, const QString& what);

    const BlockLayout& m_layout;
    const SpedBlock* m_bloco0 = nullptr;
    std::unique_ptr<Record> m_header;
    std::unique_ptr<Record> m_opening;
    std::unique_ptr<Record> m_closing;
    std::vector<int> m_counts;
    std::vector<RecordEvents> m_events;
    std::vector<TCheckRegistroEvent> m_checks;
    std::vector<std::vector<const FieldLayout*>> m_active;  // fields the period and layout keep
    std::vector<char> m_open;                              // record types they keep
    QHash<const RecordLayout*, QList<const RecordLayout*>> m_paths;
    int m_lines = 0;
    bool m_headerWritten = false;
    bool m_openingWritten = false;
    int m_curMaskPlaces = 2;
    bool m_curMaskImplied = false;
    std::string m_line;       // the line being built, in Windows-1252
    std::string m_delimiter;  // the delimiter, encoded
    std::vector<char> m_childEvents;  // per record type: a child list writes around itself
    void putDelimiter()
    {
        if (m_delimiter.size() == 1)
            m_line.push_back(m_delimiter[0]);
        else
            m_line += m_delimiter;
    }
    std::vector<std::string> m_codes;
    std::vector<Record*> m_path;
};
