#include "finance/receivables/pesquisareceber.h"

#include "data/dataset/dataset.h"
#include "data/search/sqlfilter.h"

using namespace Qt::StringLiterals;

namespace {

const QString kColunaData[] = {u"REC.REC_DATALANC"_s, u"REC.REC_DATAVENC"_s, u"REC.REC_DATAPAG"_s};

// A code box: empty puts no condition, anything but a whole number refuses the search.
bool codigo(ConsultaReceber& c, const QString& texto, const QString& fragmento, const QString& nome,
            const QString& rotulo)
{
    if (texto.trimmed().isEmpty())
        return true;
    const std::optional<qint64> v = parseCode(texto.trimmed());
    if (!v) {
        c.erro = u"%1 inválido: \"%2\" não é um número."_s.arg(rotulo, texto.trimmed());
        return false;
    }
    c.filtro.add(fragmento, nome, *v);
    return true;
}

// Keeps the current record of the result while a walk over it runs.
class Posicao {
public:
    explicit Posicao(Dataset& ds) : m_ds(ds), m_rec(ds.recNo()) { ds.disableControls(); }
    ~Posicao()
    {
        if (m_rec > 0 && m_rec <= m_ds.recordCount())
            m_ds.setRecNo(m_rec);
        m_ds.enableControls();
    }

private:
    Dataset& m_ds;
    int m_rec;
};

Currency dinheiro(Dataset& ds, const QString& campo)
{
    const Field* f = ds.findField(campo);
    return f && !f->isNull() ? f->asCurrency() : Currency();
}

}  // namespace

ConsultaReceber consultaPeriodo(const PeriodoReceber& p)
{
    ConsultaReceber c;
    if (p.tipoData != PeriodoReceber::TodasDatas) {
        const QString coluna = kColunaData[p.tipoData];
        c.filtro.add(coluna + u" BETWEEN :DATA_DE AND :DATA_ATE"_s, {{u"DATA_DE"_s, p.de}, {u"DATA_ATE"_s, p.ate}});
        c.ordem = u" ORDER BY "_s + coluna;
    }
    switch (p.situacao) {
    case PeriodoReceber::Aberto:
        c.filtro.add(u"REC.REC_SITUACAO = 'A'"_s);
        break;
    case PeriodoReceber::Liquidado:
        c.filtro.add(u"REC.REC_SITUACAO = 'L'"_s);
        break;
    case PeriodoReceber::Cancelado:
        c.filtro.add(u"REC.REC_SITUACAO = 'C'"_s);
        break;
    case PeriodoReceber::Vencidos:
        c.filtro.add(u"REC.REC_SITUACAO = 'A' AND REC.REC_DATAVENC < :HOJE"_s, u"HOJE"_s, p.dataServidor);
        break;
    case PeriodoReceber::TodasSituacoes:
        break;
    }
    const QString livre = p.usuLivre.trimmed();
    if (livre.isEmpty() || livre == u"N"_s)
        c.filtro.add(u"REC.LOJ_CODIGO = :LOJA"_s, u"LOJA"_s, p.lojaLogada);
    else if (!codigo(c, p.loja, u"REC.LOJ_CODIGO = :LOJA"_s, u"LOJA"_s, u"Loja"_s))
        return c;
    if (!codigo(c, p.forma, u"REC.FPG_CODIGO = :FORMA"_s, u"FORMA"_s, u"Forma de pagamento"_s)
        || !codigo(c, p.cliente, u"REC.CLI_CODIGO = :CLIENTE"_s, u"CLIENTE"_s, u"Cliente"_s)
        || !codigo(c, p.destino, u"REC.DES_CODIGO = :DESTINO"_s, u"DESTINO"_s, u"Destino"_s))
        return c;
    if (!p.contaBanco.isEmpty())
        c.filtro.add(u"REC.BAN_CONTA = :CONTA"_s, u"CONTA"_s, p.contaBanco);
    return c;
}

const QList<ChaveReceber>& chavesReceber()
{
    static const QList<ChaveReceber> chaves = {
        {1, u"1-Número do Sistema"_s, u"REC.REC_NUMERO"_s, true, false},
        {2, u"2-Número da Venda"_s, u"REC.VEN_NUMERO"_s, true, false},
        {3, u"3-Número do Documento"_s, u"REC.REC_DOC"_s, false, false},
        {4, u"4-Código do Cliente"_s, u"REC.CLI_CODIGO"_s, true, false},
        {5, u"5-Conta Bancária"_s, u"REC.CBA_CONTA"_s, false, false},
        {6, u"6-Nome do Titular"_s, u"CBA.CBA_TITULAR"_s, false, true},
        {7, u"7-Número do Cheque"_s, u"REC.REC_CHEQUE"_s, false, false},
        {8, u"8-Número do CCC"_s, u"REC.CCC_NUMERO"_s, true, false},
        {9, u"9-Número da NF-e"_s, u"REC.REC_NUMNF"_s, true, false},
        {10, u"10-Número Ped. Externo"_s, u"REC.REC_NUMPEDEXT"_s, false, false},
        {11, u"11-Número O.S. Externo"_s, u"REC.REC_NUMOSEXT"_s, false, false},
        {12, u"12-Número Lote de Baixa"_s, u"REC.REC_LOTE"_s, true, false},
        {13, u"13-Número Lote de Transferência"_s, u"REC.REC_NUMTRANSFERENCIA"_s, true, false},
        {14, u"14-Número Lote de Renegociação"_s, u"REC.REC_NUMRENEGOCIACAO"_s, true, false},
        {15, u"15-Número Autorização"_s, u"REC.REC_CARTAO"_s, false, false},
        {16, u"16-Número NSU"_s, u"REC.REC_RESUMOCARTAO"_s, false, false},
        {17, u"17-Nosso Número NFe/NFes"_s, u"REC.NTF_NUMERO"_s, true, false},
        {18, u"18-Por Observação ou Parte"_s, u"REC.REC_OBSERVACOES"_s, false, true},
    };
    return chaves;
}

QString textoChavesReceber()
{
    QStringList linhas{u"Informe o Modelo"_s.leftJustified(24), QString(24, u'=')};
    for (const ChaveReceber& k : chavesReceber())
        linhas << k.rotulo.leftJustified(32, u'.');
    return linhas.join(u'\r');
}

ConsultaReceber consultaChave(int chave, const QString& texto)
{
    ConsultaReceber c;
    for (const ChaveReceber& k : chavesReceber()) {
        if (k.chave != chave)
            continue;
        if (k.numero) {
            const std::optional<qint64> v = parseCode(texto.trimmed());
            if (!v || *v > std::numeric_limits<int>::max()) {
                c.erro = u"\"%1\" não é um número válido para a pesquisa %2."_s.arg(texto, k.rotulo);
                return c;
            }
            if (chave == 1)
                c.numeroTitulo = int(*v);
            else
                c.filtro.add(k.coluna + u" = :TEXTO"_s, u"TEXTO"_s, *v);
        } else if (k.contem) {
            c.filtro.add(k.coluna + u" LIKE :TEXTO"_s, u"TEXTO"_s, QString(u'%' + texto + u'%'));
        } else {
            c.filtro.add(k.coluna + u" = :TEXTO"_s, u"TEXTO"_s, texto);
        }
        return c;
    }
    return c;
}

bool consultaVazia(const ConsultaReceber& c)
{
    return c.valida() && c.filtro.isEmpty() && !c.numeroTitulo;
}

QColor corTitulo(const QString& situacao, const QDate& vencimento, const QDate& dataServidor)
{
    if (situacao == u"A"_s)
        return vencimento.isValid() && vencimento < dataServidor ? QColor(0xFF, 0x04, 0x82) : QColor(Qt::black);
    if (situacao == u"C"_s)
        return QColor(Qt::red);
    if (situacao == u"L"_s)
        return QColor(0xFF, 0x80, 0x40);
    return QColor();
}

TotaisReceber totalSelecionado(Dataset& resultado, const QList<int>& linhas)
{
    TotaisReceber t;
    if (!resultado.active())
        return t;
    Posicao manter(resultado);
    for (int linha : linhas) {
        if (linha < 1 || linha > resultado.recordCount())
            continue;
        resultado.setRecNo(linha);
        t.bruto += dinheiro(resultado, u"REC_VALOR"_s);
        t.desconto += dinheiro(resultado, u"REC_VALORDESC"_s);
        t.liquido += dinheiro(resultado, u"REC_VALORPAGO"_s);
    }
    return t;
}

int enviaParaLote(Dataset& resultado, const QList<int>& linhas, Dataset& lote)
{
    if (!resultado.active() || resultado.isEmpty())
        return 0;
    if (!lote.active())
        lote.createDataSet();
    Posicao manter(resultado);
    int novos = 0;
    for (int linha : linhas) {
        if (linha < 1 || linha > resultado.recordCount())
            continue;
        resultado.setRecNo(linha);
        if (resultado.fieldByName(u"REC_SITUACAO"_s).asString() != u"A"_s)
            continue;
        const int numero = resultado.fieldByName(u"REC_NUMERO"_s).asInteger();
        if (lote.locate(u"REC_NUMERO"_s, {numero}))
            continue;
        lote.append();
        for (const char* campo : {"REC_NUMERO", "REC_DATALANC", "LOJ_CODIGO", "LOJ_NOMEABR", "CLI_CODIGO", "CLI_NOME",
                                  "REC_DOC", "REC_SITUACAO", "REC_DATAVENC", "REC_VALOR", "REC_VALORDESC",
                                  "REC_CHEQUE"}) {
            const QString nome = QString::fromLatin1(campo);
            lote.fieldByName(nome).setValue(resultado.fieldByName(nome).value());
        }
        lote.fieldByName(u"REC_VALORLIQUIDO"_s)
            .setValue(QVariant::fromValue(dinheiro(resultado, u"REC_VALOR"_s) + dinheiro(resultado, u"REC_VALORMULTA"_s)
                                          - dinheiro(resultado, u"REC_VALORDESC"_s)));
        lote.post();
        ++novos;
    }
    return novos;
}
