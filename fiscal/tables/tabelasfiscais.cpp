#include "fiscal/tables/tabelasfiscais.h"

#include "app/formopener.h"
#include "core/dialogs.h"
#include "data/dataset/dataset.h"
#include "data/dataset/datasethelpers.h"
#include "data/modules/registrosdeclarados.h"
#include "data/modules/loginsession.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QToolButton>

using namespace Qt::StringLiterals;

TfTabelaFiscal::TfTabelaFiscal(RegistrosDeclarados& registros, const QString& stem, SqlConnection& con, QWidget* parent)
    : TfModelo(registros.declaracao(stem), registros.registro(stem), con, parent)
{
}

void TfTabelaFiscal::observacao(const QStringList& linhas)
{
    auto* nota = new QLabel(linhas.join(u'\n'), TabSheet1);
    nota->setObjectName(u"lblObservacao"_s);
    if (TabSheet1->layout())
        TabSheet1->layout()->addWidget(nota);
}

TfTabCodAjuApuIcms::TfTabCodAjuApuIcms(RegistrosDeclarados& registros, SqlConnection& con, QWidget* parent)
    : TfTabelaFiscal(registros, u"Tcai"_s, con, parent)
{
    observacao({u"Observação: os códigos do ajuste da apuração e dedução devem ser criados conforme a tabela 5.1.1."_s,
                u"do ato da COTEPE/ICMS no. 09, de 18/04/2008."_s});
}

TfTabCodAjuApuIPI::TfTabCodAjuApuIPI(RegistrosDeclarados& registros, SqlConnection& con, QWidget* parent)
    : TfTabelaFiscal(registros, u"Taip"_s, con, parent)
{
    observacao({u"Observação: os códigos do ajuste da apuração e dedução devem ser criados conforme tabela 4.5.4."_s,
                u"RFB (Instrução Normativa RFB nº 932, de 14/04/2009, atualizada pela IN RFB 1009/2010 )"_s});
}

TfCodigosClassifTributaria_IBSCBS::TfCodigosClassifTributaria_IBSCBS(RegistrosDeclarados& registros, SqlConnection& con,
                                                                     std::function<void()> abreCst, QWidget* parent)
    : TfTabelaFiscal(registros, u"Cctr"_s, con, parent), m_abreCst(std::move(abreCst))
{
    QToolButton* b = botaoAoLado(u"CIC_CODIGO"_s, u"btnCST_IBSCBS"_s, u"Cadastro ( CST IBSCBS )"_s);
    if (b)
        connect(b, &QToolButton::clicked, this, &TfCodigosClassifTributaria_IBSCBS::btnCST_IBSCBSClick);
}

void TfCodigosClassifTributaria_IBSCBS::btnCST_IBSCBSClick()
{
    if (m_abreCst)
        m_abreCst();
}

TfAIDF::TfAIDF(RegistrosDeclarados& registros, SqlConnection& con, QWidget* parent)
    : TfTabelaFiscal(registros, u"Aidf"_s, con, parent)
{
}

void TfAIDF::btnAdicionarClick()
{
    TfTabelaFiscal::btnAdicionarClick();
    const QVariant loja = sessao().user.value(u"LOJ_CODIGO"_s);
    if (editando() && !loja.isNull())
        cds().fieldByName(u"LOJ_CODIGO"_s).setValue(loja);
}

TfNaturezasFiscais::TfNaturezasFiscais(RegistrosDeclarados& registros, SqlConnection& con, QWidget* parent)
    : TfTabelaFiscal(registros, u"Natu"_s, con, parent)
{
    setWindowTitle(u"Dazuziv Ezirozired - Naturezas Fiscais"_s);
    setTextoSemResultado(u"Busca sem resultado"_s);
}

void TfNaturezasFiscais::btnAdicionarClick()
{
    TfTabelaFiscal::btnAdicionarClick();
    if (!editando())
        return;
    const std::pair<const char16_t*, const char16_t*> padroes[] = {{u"NAF_OPERACAO", u"S"},  {u"NAF_CALCULAICMS", u"S"},
                                                                   {u"NAF_BAIXAESTOQUE", u"S"}, {u"NAF_PRECOTRANSF", u"N"},
                                                                   {u"NAF_ITENSSPED", u"S"}};
    for (const auto& [campo, valor] : padroes)
        cds().fieldByName(QString::fromUtf16(campo)).setValue(QString::fromUtf16(valor));
}

void TfNaturezasFiscais::localizaCodigo(const QString& texto)
{
    bool numero = false;
    const qint64 codigo = texto.trimmed().toLongLong(&numero);
    if (!numero) {
        MostraMensagem(u"'%1' não é um código de CFOP válido."_s.arg(texto));
        return;  // nothing is reopened
    }
    if (AbreCdsParamInteiro(cds(), codigo, u"NAF_CFOP"_s) && cds().isEmpty())
        MostraMensagem(u"CFOP Não Localizado!"_s);
}

void TfNaturezasFiscais::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F12 && !editando()) {
        if (const std::optional<QString> texto = pedeTexto(u"Localizar"_s, u"Informe o Código do CFOP:"_s))
            localizaCodigo(*texto);
        return;
    }
    TfTabelaFiscal::keyPressEvent(event);
}

void registraTabelasFiscais(FormRegistry& registro, std::function<SqlConnection&()> con,
                            std::function<RegistrosDeclarados&()> basicos,
                            std::function<RegistrosDeclarados&()> clientes,
                            std::function<RegistrosDeclarados&()> fiscais)
{
    const auto simples = [&](const QString& classe, auto criar) { registro.add(classe, criar); };
    simples(u"TfICMS"_s, [con, basicos] { return new TfICMS(basicos(), con()); });
    simples(u"TfIPI"_s, [con, basicos] { return new TfIPI(basicos(), con()); });
    simples(u"TfPIS"_s, [con, basicos] { return new TfPIS(basicos(), con()); });
    simples(u"TfCOFINS"_s, [con, basicos] { return new TfCOFINS(basicos(), con()); });
    simples(u"TfCST_IBSCBS"_s, [con, basicos] { return new TfCST_IBSCBS(basicos(), con()); });
    simples(u"TfTabelaCEST"_s, [con, basicos] { return new TfTabelaCEST(basicos(), con()); });
    simples(u"TfNaturezasReceitas"_s, [con, basicos] { return new TfNaturezasReceitas(basicos(), con()); });
    simples(u"TfUnidadesFederativas"_s, [con, basicos] { return new TfUnidadesFederativas(basicos(), con()); });
    simples(u"TfAIDF"_s, [con, basicos] { return new TfAIDF(basicos(), con()); });
    simples(u"TfMunicipios"_s, [con, clientes] { return new TfMunicipios(clientes(), con()); });
    simples(u"TfPaises"_s, [con, clientes] { return new TfPaises(clientes(), con()); });
    simples(u"TfCodAtivProdServicos"_s, [con, basicos] { return new TfCodAtivProdServicos(basicos(), con()); });
    simples(u"TfTabCodAjuApuIcms"_s, [con, basicos] { return new TfTabCodAjuApuIcms(basicos(), con()); });
    simples(u"TfTabCodAjuApuIPI"_s, [con, basicos] { return new TfTabCodAjuApuIPI(basicos(), con()); });
    simples(u"TfNaturezasFiscais"_s, [con, fiscais] { return new TfNaturezasFiscais(fiscais(), con()); });
    // The CST register opens modally over the classification one, from this same registry.
    const FormRegistry* todos = &registro;
    simples(u"TfCodigosClassifTributaria_IBSCBS"_s, [con, basicos, todos] {
        return new TfCodigosClassifTributaria_IBSCBS(basicos(), con(), [todos] {
            AbreFormPorNome(*todos, u"TfCST_IBSCBS"_s, u"Cadastro ( CST IBSCBS )"_s, u"USU_PERFIS"_s, QString(), 86);
        });
    });
}
