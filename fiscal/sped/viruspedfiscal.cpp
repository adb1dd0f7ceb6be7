#include "fiscal/sped/viruspedfiscal.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

void TBloco_9::MontaRegistros()
{
    IND_MOV = imComDados;
    Registro9900.clear();
    QTD_LIN_9 = 0;
    QTD_LIN = 0;
}

void TBloco_9::WriteRegistro9001()
{
    Add(LFill(QStringLiteral("9001")) + LFill(qint64(IND_MOV), 0));
    ++QTD_LIN_9;
}

void TBloco_9::WriteRegistro9900()
{
    for (const TRegistro9900& r : std::as_const(Registro9900))
        Add(LFill(QStringLiteral("9900")) + LFill(r.REG_BLC) + LFill(qint64(r.QTD_REG_BLC), 0));
    QTD_LIN_9 += int(Registro9900.size()) + 2;
}

void TBloco_9::WriteRegistro9990()
{
    Add(LFill(QStringLiteral("9990")) + LFill(qint64(QTD_LIN_9), 0));
}

void TBloco_9::WriteRegistro9999()
{
    Add(LFill(QStringLiteral("9999")) + LFill(qint64(QTD_LIN), 0));
}

TVIRuSPEDFiscal::TVIRuSPEDFiscal()
    : m_bloco0(std::make_unique<TBloco_0>()),
      m_blocoC(std::make_unique<TBloco_C>()),
      m_blocoB(std::make_unique<TBloco_B>()),
      m_blocoD(std::make_unique<TBloco_D>()),
      m_blocoE(std::make_unique<TBloco_E>()),
      m_blocoG(std::make_unique<TBloco_G>()),
      m_blocoH(std::make_unique<TBloco_H>()),
      m_blocoK(std::make_unique<TBloco_K>()),
      m_bloco1(std::make_unique<TBloco_1>()),
      m_bloco9(std::make_unique<TBloco_9>())
{
    m_txt.setLinhasBuffer(1000);
    for (SpedBlock* b : spedBlocks()) {
        if (b != m_bloco0.get())
            b->setBloco0(m_bloco0.get());
    }
    setPath(QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath());
    setDelimitador(QStringLiteral("|"));
    setReplaceDelimitador(false);
    setCurMascara(QStringLiteral("#0.00"));
    setTrimString(true);
}

TVIRuSPEDFiscal::~TVIRuSPEDFiscal() = default;

QList<TVIRuSPED*> TVIRuSPEDFiscal::blocks() const
{
    QList<TVIRuSPED*> out;
    for (SpedBlock* b : spedBlocks())
        out.append(b);
    out.append(m_bloco9.get());
    return out;
}

QList<SpedBlock*> TVIRuSPEDFiscal::spedBlocks() const
{
    return {m_bloco0.get(), m_blocoB.get(), m_blocoC.get(), m_blocoD.get(), m_blocoE.get(),
            m_blocoG.get(), m_blocoH.get(), m_blocoK.get(), m_bloco1.get()};
}

void TVIRuSPEDFiscal::setPath(const QString& path)
{
    QString p = path.trimmed();
    if (p.isEmpty())
        throw EVIRuSPEDFiscalException(QStringLiteral("Campo não pode ser vazio!"));
    if (!p.endsWith(u'/'))
        p += u'/';
    m_path = p;
}

void TVIRuSPEDFiscal::setArquivo(const QString& arquivo)
{
    if (arquivo == m_arquivo)
        return;
    const QFileInfo info(arquivo);
    m_arquivo = info.fileName();
    if (arquivo.contains(u'/'))
        setPath(info.path());
}

void TVIRuSPEDFiscal::setDT_INI(const QDate& d)
{
    m_dtIni = d;
    for (TVIRuSPED* b : blocks())
        b->setDT_INI(d);
}

void TVIRuSPEDFiscal::setDT_FIN(const QDate& d)
{
    m_dtFin = d;
    for (TVIRuSPED* b : blocks())
        b->setDT_FIN(d);
}

void TVIRuSPEDFiscal::setDelimitador(const QString& v)
{
    if (v.isEmpty())
        throw EVIRuSPEDFiscalException(QStringLiteral("Campo não pode ser vazio!"));
    m_delimitador = v;
    for (TVIRuSPED* b : blocks())
        b->setDelimitador(v);
}

void TVIRuSPEDFiscal::setReplaceDelimitador(bool v)
{
    m_replaceDelimitador = v;
    for (TVIRuSPED* b : blocks())
        b->setReplaceDelimitador(v);
}

void TVIRuSPEDFiscal::setTrimString(bool v)
{
    m_trimString = v;
    for (TVIRuSPED* b : blocks())
        b->setTrimString(v);
}

void TVIRuSPEDFiscal::setCurMascara(const QString& v)
{
    if (v.isEmpty())
        throw EVIRuSPEDFiscalException(
            QStringLiteral("Campo não pode ser vazio! Para deixar sem mascara digite #"));
    m_curMascara = v;
    for (TVIRuSPED* b : blocks())
        b->setCurMascara(v);
}

void TVIRuSPEDFiscal::setOnError(TErrorEvent handler)
{
    m_onError = handler;
    for (TVIRuSPED* b : blocks())
        b->setOnError(handler);
}

void TVIRuSPEDFiscal::IniciaGeracao()
{
    if (m_inicializado)
        return;
    if (!m_dtIni.isValid())
        throw EVIRuSPEDFiscalException(QStringLiteral("Informe a data inicial das informações contidas no arquivo!"));
    if (!m_dtFin.isValid())
        throw EVIRuSPEDFiscalException(QStringLiteral("Informe a data final das informações contidas no arquivo!"));
    if (m_arquivo.trimmed().isEmpty() || m_path.trimmed().isEmpty())
        throw EVIRuSPEDFiscalException(QStringLiteral("Caminho ou nome do arquivo não informado!"));
    m_txt.setNomeArquivo(m_path + m_arquivo);
    m_txt.Reset();
    for (TVIRuSPED* b : blocks()) {
        b->setNomeArquivo(m_txt.NomeArquivo());
        b->setLinhasBuffer(m_txt.LinhasBuffer());
        b->setGravado(false);
        b->ClearConteudo();
    }
    m_txt.setOnError(m_onError);
    m_txt.Check(m_dtIni.day() == 1,
                QStringLiteral("CHECAGEM INICIAL: A data inicial deve corresponder ao primeiro dia do mês informado!"));
    m_txt.Check(m_dtIni <= m_dtFin, QStringLiteral("CHECAGEM INICIAL: A data final deve se maior que a data inicial!"));
    m_txt.Check(m_dtFin.day() == m_dtFin.daysInMonth(),
                QStringLiteral("CHECAGEM INICIAL: A data final deve corresponder ao último dia do mês informado!"));
    for (SpedBlock* b : spedBlocks())
        b->startFile();
    m_bloco9->Registro9900.clear();
    m_bloco9->QTD_LIN_9 = 0;
    m_bloco9->QTD_LIN = 0;
    m_inicializado = true;
}

void TVIRuSPEDFiscal::LimpaRegistros()
{
    for (TVIRuSPED* b : blocks())
        b->LimpaRegistros();
    // The period lives on the component; fresh records get it again.
    setDT_INI(m_dtIni);
    setDT_FIN(m_dtFin);
}

void TVIRuSPEDFiscal::CancelaGeracao()
{
    // A file stopped before its block 9 is no SPED file: it goes, so that nobody sends it.
    if (m_inicializado && !m_bloco9->Gravado())
        descartaArquivo();
    LimpaRegistros();
    m_inicializado = false;
}

void TVIRuSPEDFiscal::descartaArquivo()
{
    for (TVIRuSPED* b : blocks())
        b->ClearConteudo();
    m_txt.Reset();
}

void TVIRuSPEDFiscal::SaveFileTXT()
{
    try {
        IniciaGeracao();
        WriteBloco_0();
        WriteBloco_B();
        WriteBloco_C(true);
        WriteBloco_D();
        WriteBloco_E();
        WriteBloco_G();
        WriteBloco_H();
        WriteBloco_K();
        WriteBloco_1();
        WriteBloco_9();
    } catch (...) {
        // Only a file this generation started is removed, never one a failed start left alone.
        if (m_inicializado)
            descartaArquivo();
        LimpaRegistros();
        m_txt.ClearConteudo();
        m_inicializado = false;
        throw;
    }
    LimpaRegistros();
    m_txt.ClearConteudo();
    m_inicializado = false;
}

void TVIRuSPEDFiscal::registra(const SpedBlock& block)
{
    QList<std::pair<QString, int>> regs = block.registrations();
    // The ICMS assessment is always declared when block E has data, even with no period.
    if (&block == m_blocoE.get() && m_blocoE->RegistroE001().integer(u"IND_MOV") == imComDados) {
        for (const QString& code : {QStringLiteral("E100"), QStringLiteral("E110")}) {
            if (block.count(code) == 0)
                regs.insert(1, {code, 0});
        }
        std::stable_sort(regs.begin(), regs.end(), [&](const auto& a, const auto& b) {
            return block.layout().find(a.first)->index < block.layout().find(b.first)->index;
        });
    }
    for (const auto& [code, count] : regs)
        m_bloco9->Registro9900.append({code, count});
}

void TVIRuSPEDFiscal::writeBlock(SpedBlock& block)
{
    const QDate from = firstPeriod(block);
    if (block.Gravado())
        return;
    const QList<SpedBlock*> order = spedBlocks();
    const qsizetype at = order.indexOf(&block);
    if (at > 0 && !order[at - 1]->Gravado()) {
        SpedBlock* before = order[at - 1];
        if (before == m_bloco0.get())
            WriteBloco_0();
        else if (before == m_blocoC.get())
            WriteBloco_C(true);
        else
            writeBlock(*before);
    }
    if (from.isValid() && m_dtIni < from) {
        block.setGravado(true);
        return;
    }
    block.WriteOpening();
    block.WriteClosing();
    registra(block);
    block.WriteBuffer();
    block.ClearConteudo();
    block.setGravado(true);
}

QDate TVIRuSPEDFiscal::firstPeriod(const SpedBlock& block) const
{
    if (&block == m_blocoB.get())
        return QDate(2019, 1, 1);
    if (&block == m_blocoG.get())
        return QDate(2011, 1, 1);
    if (&block == m_blocoK.get())
        return QDate(2016, 1, 1);
    return {};
}

void TVIRuSPEDFiscal::WriteBloco_B()
{
    writeBlock(*m_blocoB);
}

void TVIRuSPEDFiscal::WriteBloco_G()
{
    writeBlock(*m_blocoG);
}

void TVIRuSPEDFiscal::WriteBloco_D()
{
    writeBlock(*m_blocoD);
}

void TVIRuSPEDFiscal::WriteBloco_E()
{
    writeBlock(*m_blocoE);
}

void TVIRuSPEDFiscal::WriteBloco_K()
{
    writeBlock(*m_blocoK);
}

void TVIRuSPEDFiscal::WriteBloco_1()
{
    writeBlock(*m_bloco1);
}

void TVIRuSPEDFiscal::WriteBloco_0()
{
    if (m_bloco0->Gravado())
        return;
    if (!m_inicializado)
        throw EVIRuSPEDFiscalException(QStringLiteral("Métodos \"IniciaGeracao\" não foi executado"));
    m_bloco0->WriteRegistro0001();
    m_bloco0->WriteRegistro0990();
    registra(*m_bloco0);
    m_bloco0->WriteBuffer();
    m_bloco0->ClearConteudo();
    m_bloco0->setGravado(true);
}

void TVIRuSPEDFiscal::WriteBloco_C(bool FechaBloco)
{
    if (m_blocoC->Gravado())
        return;
    if (!m_blocoB->Gravado())
        WriteBloco_B();
    m_blocoC->WriteRegistroC001();
    if (m_blocoC->RegistroC001().integer(u"IND_MOV") == imSemDados)
        FechaBloco = true;
    if (FechaBloco) {
        m_blocoC->WriteRegistroC990();
        registra(*m_blocoC);
    }
    m_blocoC->WriteBuffer();
    m_blocoC->ClearConteudo();
    m_blocoC->setGravado(FechaBloco);
}

void TVIRuSPEDFiscal::WriteBloco_H()
{
    writeBlock(*m_blocoH);
}

void TVIRuSPEDFiscal::WriteBloco_9()
{
    if (m_bloco9->Gravado())
        return;
    if (!spedBlocks().last()->Gravado())
        writeBlock(*spedBlocks().last());
    TBloco_9& b = *m_bloco9;
    b.Registro9900.append({QStringLiteral("9001"), 1});
    b.Registro9900.append({QStringLiteral("9900"), 0});
    const qsizetype self = b.Registro9900.size() - 1;
    b.Registro9900.append({QStringLiteral("9990"), 1});
    b.Registro9900.append({QStringLiteral("9999"), 1});
    b.Registro9900[self].QTD_REG_BLC = int(b.Registro9900.size());
    b.WriteRegistro9001();
    b.WriteRegistro9900();
    b.WriteRegistro9990();
    b.QTD_LIN = b.QTD_LIN_9;
    for (const SpedBlock* block : spedBlocks())
        b.QTD_LIN += block->lineCount();  // a block not written counts 0
    b.WriteRegistro9999();
    b.WriteBuffer();
    b.ClearConteudo();
    b.setGravado(true);
}
