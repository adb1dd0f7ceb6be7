#include "app/painelprincipal.h"

#include "app/graficobarras.h"
#include "app/parametroloja.h"
#include "core/formatting.h"
#include "core/waitcursor.h"
#include "data/dataset/dataset.h"
#include "data/dataset/field.h"
#include "data/dataset/sqlconnection.h"
#include "data/dmcon.h"
#include "data/fb/statement.h"
#include "data/fb/transaction.h"
#include "data/modules/dma.h"
#include "data/operations/operationrunner.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const char* const kRotulos[] = {
    "lblProdutoDisp1", "lblQtdVendidaDisp1", "lblQtdEstoqueDisp1", "lblProdutoDisp2", "lblQtdVendidaDisp2",
    "lblQtdEstoqueDisp2", "lblProdutoDisp3", "lblQtdVendidaDisp3", "lblQtdEstoqueDisp3", "lblProdutoDisp4",
    "lblQtdVendidaDisp4", "lblQtdEstoqueDisp4"};

qint64 inteiro(const Dataset& ds, const char* campo)
{
    return ds.fieldByName(QLatin1String(campo)).value().toLongLong();
}

QString dataCurta(const QDate& d)
{
    return d.toString(QStringLiteral("dd/MM/yyyy"));
}

}  // namespace

PainelPrincipal::PainelPrincipal(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("plPaineis"));
    auto* grade = new QGridLayout(this);
    grade->setContentsMargins(0, 0, 0, 0);
    auto atualiza = [this](QGroupBox* g, QGridLayout* l, const char* nome) {
        auto* b = new QToolButton(g);
        b->setObjectName(QLatin1String(nome));
        b->setText(QStringLiteral("↻"));
        b->setToolTip(QStringLiteral("Atualizar"));
        b->setCursor(Qt::PointingHandCursor);
        connect(b, &QToolButton::clicked, this, &PainelPrincipal::atualizar);
        l->addWidget(b, 0, 2, Qt::AlignRight);
    };

    plTop4 = grupo(QStringLiteral("plTop4"), QStringLiteral("TOP 4 | DISPONIBILIDADE"));
    auto* l1 = new QGridLayout(plTop4);
    atualiza(plTop4, l1, "Image3");
    for (int i = 0; i < 12; ++i)
        l1->addWidget(novo(QLatin1String(kRotulos[i]), plTop4), 1 + i / 3, i % 3);

    // A panel with its title line and three figure lines.
    auto tresLinhas = [&](QGroupBox* g, const char* atualizacao, const QString& titulo, const QString& linha) {
        auto* l = new QGridLayout(g);
        atualiza(g, l, atualizacao);
        l->addWidget(novo(titulo, g), 0, 0, 1, 2);
        for (int i = 1; i <= 3; ++i)
            l->addWidget(novo(linha.arg(i), g), i, 0, 1, 3);
        return l;
    };
    plMelhoresHorarios = grupo(QStringLiteral("plMelhoresHorarios"), QStringLiteral("MELHORES HORÁRIOS|VENDAS(2)"));
    QGridLayout* l2 = tresLinhas(plMelhoresHorarios, "Image10", QStringLiteral("lblTituloVendaMensalHrs"),
                                 QStringLiteral("lblQtdVdaHr%1"));
    m_graficoHoras = new GraficoBarras(plMelhoresHorarios);
    m_graficoHoras->setObjectName(QStringLiteral("grfMelhoresHorarios"));
    l2->addWidget(m_graficoHoras, 4, 0, 1, 3);

    plMelhoresVendedores = grupo(QStringLiteral("plMelhoresVendedores"), QStringLiteral("MELHORES VENDEDORES|MÊS(3)"));
    tresLinhas(plMelhoresVendedores, "Image13", QStringLiteral("lblTituloVendedorMensal"), QStringLiteral("lblVendedor%1"));

    plVendasMensais = grupo(QStringLiteral("plVendasMensais"), QStringLiteral("VENDAS MENSAIS(4)"));
    auto* l4 = new QGridLayout(plVendasMensais);
    atualiza(plVendasMensais, l4, "Image15");
    l4->addWidget(novo(QStringLiteral("lblTituloVendasMensal"), plVendasMensais), 0, 0, 1, 2);
    l4->addWidget(novo(QStringLiteral("lblQtdVdaMesPen"), plVendasMensais), 1, 0, 1, 3);
    l4->addWidget(novo(QStringLiteral("lblQtdVdaMesBai"), plVendasMensais), 2, 0, 1, 3);
    l4->addWidget(novo(QStringLiteral("lblQtdVdaMesCan"), plVendasMensais), 3, 0, 1, 3);

    plComparativo = grupo(QStringLiteral("plComparativoVendas"), QStringLiteral("COMPARATIVO VENDAS|DIA(1)"));
    auto* l5 = new QGridLayout(plComparativo);
    atualiza(plComparativo, l5, "Image17");
    l5->addWidget(novo(QStringLiteral("lblTituloComparativoVendaDia"), plComparativo), 0, 0, 1, 2);
    l5->addWidget(novo(QStringLiteral("lblQtdVdaDiaAnt"), plComparativo), 1, 0, 1, 3);
    l5->addWidget(novo(QStringLiteral("lblQtdVdaDiaAtual"), plComparativo), 2, 0, 1, 3);
    m_graficoDia = new GraficoBarras(plComparativo);
    m_graficoDia->setObjectName(QStringLiteral("grfComparativoDia"));
    l5->addWidget(m_graficoDia, 3, 0, 1, 3);

    plMetas = grupo(QStringLiteral("plMetasVendas"), QStringLiteral("METAS DE VENDAS|MÊS(6)"));
    auto* l6 = new QGridLayout(plMetas);
    const char* const pares[][2] = {
        {"lblDescricaoMeta", "lblQtdItensMetaDefinida"},
        {"lblDescricaoMesAnterior", "lblQtdItensVendaMesAnterior"},
        {"lblDescricaoQtdItensVendido", "lblQtdItensVendidoAtual"},
        {"lblDescricaoQtdItensAtingir", "lblQtdItensVendaAtingir"},
        {"lblDescricaoQtdItensVendaSuperada", "lblQtdItensVendaSuperada"},
        {"lblPercDescDescVendaMesAnteriorAtual", "lblPercCrescimentoDescrescimentoMesAntualAnterior"},
    };
    int linha = 0;
    for (const auto& par : pares) {
        l6->addWidget(novo(QLatin1String(par[0]), plMetas), linha, 0);
        l6->addWidget(novo(QLatin1String(par[1]), plMetas), linha, 1, Qt::AlignRight);
        ++linha;
    }
    texto(QStringLiteral("lblDescricaoMesAnterior"), QStringLiteral("MÊS BASE (UND)"));
    m_graficoMeta = new GraficoBarras(plMetas);
    m_graficoMeta->setObjectName(QStringLiteral("grfMetas"));
    l6->addWidget(m_graficoMeta, linha, 0, 1, 2);

    grade->addWidget(plTop4, 0, 0);
    grade->addWidget(plMelhoresHorarios, 0, 1);
    grade->addWidget(plMelhoresVendedores, 0, 2);
    grade->addWidget(plVendasMensais, 1, 0);
    grade->addWidget(plComparativo, 1, 1);
    grade->addWidget(plMetas, 1, 2);
}

QLabel* PainelPrincipal::novo(const QString& nome, QWidget* pai)
{
    auto* l = new QLabel(pai);
    l->setObjectName(nome);
    m_rotulos.insert(nome, l);
    return l;
}

QGroupBox* PainelPrincipal::grupo(const QString& nome, const QString& titulo)
{
    auto* g = new QGroupBox(titulo, this);
    g->setObjectName(nome);
    return g;
}

void PainelPrincipal::texto(const QString& nome, const QString& valor)
{
    if (QLabel* l = m_rotulos.value(nome))
        l->setText(valor);
}

void PainelPrincipal::CarregaPaineis(int loja)
{
    Tdma& m = dma();
    const LoginSession& s = m.sessao();
    const QString livre = s.user.value(QStringLiteral("USU_LIVRE")).toString();
    const bool presoALoja = livre.isEmpty() || livre == QLatin1String("N");
    if (presoALoja)
        loja = s.loja;
    const Dataset& cplo = m.cache(QStringLiteral("cdsCplo"));
    const int lojaPercentual = loja > 0 ? loja : s.loja;
    Currency percentual = parametroLoja(cplo, lojaPercentual, 334).valor;
    if (percentual < Currency())
        percentual = Currency();
    m_nMetaLoja = Currency();
    const Currency meta = parametroLoja(cplo, s.loja, 355).valor;
    if (meta > Currency())
        m_nMetaLoja = meta;

    WaitCursor espera;
    TGerarProcedimentosBD p;
    p.IdProc = 131;
    p.IdLoja1 = loja;
    p.IdUsuario = s.usuario;
    p.Transacionar = false;
    if (!TGerarProcedimentosBDDAO::ExecutarSql(p))
        return;
    m_ultimaLoja = loja;
    mostraResultado(m.cdsMpri(), percentual);
}

void PainelPrincipal::limpa()
{
    for (const char* nome : kRotulos)
        texto(QLatin1String(nome), QString());
    // Every figure of the last load goes, so a store without some figure never shows another's.
    for (const char* nome : {"lblVendedor1", "lblVendedor2", "lblVendedor3", "lblQtdVdaHr1", "lblQtdVdaHr2",
                             "lblQtdVdaHr3", "lblQtdVdaDiaAnt", "lblQtdVdaDiaAtual", "lblQtdItensVendaMesAnterior"})
        texto(QLatin1String(nome), QString());
    texto(QStringLiteral("lblQtdVdaMesPen"), QStringLiteral("0 Pendente(s)"));
    texto(QStringLiteral("lblQtdVdaMesBai"), QStringLiteral("0 Baixada(s)"));
    texto(QStringLiteral("lblQtdVdaMesCan"), QStringLiteral("0 Cancelada(s)"));
    texto(QStringLiteral("lblDescricaoMeta"), QStringLiteral("META DEFINIDA (UND)"));
    texto(QStringLiteral("lblQtdItensMetaDefinida"), QStringLiteral("0"));
    texto(QStringLiteral("lblQtdItensVendidoAtual"), QStringLiteral("0"));
    texto(QStringLiteral("lblQtdItensVendaAtingir"), QStringLiteral("0"));
    texto(QStringLiteral("lblDescricaoQtdItensAtingir"), QStringLiteral("QTD. Itens a Atingir "));
    texto(QStringLiteral("lblDescricaoQtdItensVendido"), QStringLiteral("QTD. Itens Vendido"));
    texto(QStringLiteral("lblDescricaoQtdItensVendaSuperada"), QString());
    texto(QStringLiteral("lblQtdItensVendaSuperada"), QString());
    texto(QStringLiteral("lblPercCrescimentoDescrescimentoMesAntualAnterior"), FormataValor(Currency()));
    Dataset& graf = dma().cdsGraf();
    graf.close();
    graf.createDataSet();
}

void PainelPrincipal::mostraEstoque(const Dataset& mpri, QHash<int, qint64>* estoque, bool* aberto)
{
    *aberto = false;
    QStringList codigos;
    Dataset& ds = const_cast<Dataset&>(mpri);
    for (ds.first(); !ds.eof(); ds.next()) {
        if (inteiro(ds, "OPERACAO") == 1)
            codigos << QString::number(inteiro(ds, "CODIGO"));
    }
    if (codigos.isEmpty())
        return;
    const LoginSession& s = dma().sessao();
    const QString p103 = s.text(QStringLiteral("loj_perfil103"));
    QString coluna;
    if (p103 == QLatin1String("S") || p103 == QLatin1String("P") || p103 == QLatin1String("L"))
        coluna = QStringLiteral("est_atual");
    else if (p103 == QLatin1String("N") || p103 == QLatin1String("1"))
        coluna = QStringLiteral("est_apoio");
    else
        return;  // no stock column for this store: the operation's own figure is shown
    const bool soDaLoja = s.user.value(QStringLiteral("USU_LIVRE")).toString() == QLatin1String("N");
    // The codes are the operation's integers, written by the program; the store is bound.
    const QString sql = QStringLiteral("select pro.pro_codigocontabil codigo, sum(est.%1) qtd from estoque est "
                                       "inner join produtos pro on pro.pro_codigo = est.pro_codigo "
                                       "where pro.pro_codigocontabil in (%2) and coalesce(est.%1, 0) > 0 %3 group by 1")
                            .arg(coluna, codigos.join(QLatin1Char(',')),
                                 soDaLoja ? QStringLiteral("and est.loj_codigo = :LOJ") : QString());
    withTransaction(dmCon().conexao(), [&](Transaction& tx) {
        Statement st(tx, sql);
        if (soDaLoja)
            st.bind(QStringLiteral("LOJ"), DbValue(s.loja));
        st.execute();
        while (st.fetch())
            estoque->insert(st.asInt(0), st.isNull(1) ? 0 : st.asCurrency(1).toScaled(0));
        st.close();
    });
    *aberto = true;
}

void PainelPrincipal::mostraResultado(const Dataset& mpri, Currency percentual)
{
    const DadosPainel d = dma().dadosPainel();
    const bool fornecedor = !d.cnpjFornecedor.isEmpty() && d.cnpjLojaLogada == d.cnpjFornecedor;
    const QString tituloQtd = fornecedor ? QStringLiteral("QTD. de Atendimentos") : QStringLiteral("QTD. de Vendas");
    if (fornecedor) {
        plMelhoresHorarios->setTitle(QStringLiteral("HORÁRIOS STRESS|CALCENTER(2)"));
        plMelhoresVendedores->setTitle(QStringLiteral("MELHORES ATENDENTES|MÊS(3)"));
        plVendasMensais->setTitle(QStringLiteral("ATENDIMENTOS MENSAIS(4)"));
    }
    texto(QStringLiteral("lblTituloVendaMensalHrs"), tituloQtd);
    texto(QStringLiteral("lblTituloVendedorMensal"), tituloQtd);
    texto(QStringLiteral("lblTituloVendasMensal"), tituloQtd);
    texto(QStringLiteral("lblTituloComparativoVendaDia"), QStringLiteral("QTD - Vendas | Itens"));
    limpa();

    QHash<int, qint64> estoque;
    bool estoqueAberto = false;
    mostraEstoque(mpri, &estoque, &estoqueAberto);

    int produtos = 0, horas = 0, vendedores = 0;
    Currency meta, base, vendido;
    QList<GraficoBarras::Barra> barrasHoras, barrasDia;
    Dataset& ds = const_cast<Dataset&>(mpri);
    for (ds.first(); !ds.eof(); ds.next()) {
        const qint64 qtdVendida = inteiro(ds, "QTDVENDIDA");
        const qint64 qtdDisponivel = inteiro(ds, "QTDDISPONIVEL");
        const QString descricao = ds.fieldByName(QStringLiteral("DESCRICAO")).value().toString();
        switch (inteiro(ds, "OPERACAO")) {
        case 1: {
            if (produtos >= 4)
                break;
            ++produtos;
            const qint64 qtd = estoqueAberto ? estoque.value(static_cast<int>(inteiro(ds, "CODIGO")), 0) : qtdDisponivel;
            texto(QStringLiteral("lblProdutoDisp%1").arg(produtos), descricao);
            texto(QStringLiteral("lblQtdVendidaDisp%1").arg(produtos), QStringLiteral("QTD. Vendida: ") + FormataInteiro(qtdVendida));
            texto(QStringLiteral("lblQtdEstoqueDisp%1").arg(produtos), QStringLiteral("QTD. Estoque: ") + FormataInteiro(qtd));
            break;
        }
        case 2:
            if (horas >= 3)
                break;
            ++horas;
            texto(QStringLiteral("lblQtdVdaHr%1").arg(horas), FormataInteiro(qtdVendida) + QStringLiteral(" ás ") + descricao);
            barrasHoras.append({descricao, qtdVendida, QColor(0x33, 0x66, 0x99)});
            break;
        case 3: {
            const qint64 codigo = inteiro(ds, "CODIGO");
            if (codigo == 1)
                texto(QStringLiteral("lblQtdVdaMesPen"), FormataInteiro(qtdVendida) + QStringLiteral(" Pendente(s) "));
            else if (codigo == 2)
                texto(QStringLiteral("lblQtdVdaMesBai"), FormataInteiro(qtdVendida)
                                                             + (fornecedor ? QStringLiteral(" Finalizado(s) ") : QStringLiteral(" Baixada(s) ")));
            else if (codigo == 3)
                texto(QStringLiteral("lblQtdVdaMesCan"), FormataInteiro(qtdVendida)
                                                             + (fornecedor ? QStringLiteral(" Cancelado(s)") : QStringLiteral(" Cancelada(s)")));
            break;
        }
        case 4:
            texto(QStringLiteral("lblVendedor%1").arg(vendedores % 3 + 1), FormataInteiro(qtdVendida) + QLatin1Char(' ') + descricao);
            ++vendedores;
            break;
        case 6:
        case 7: {
            const bool anterior = inteiro(ds, "OPERACAO") == 6;
            const QDate dia = anterior ? m_dataSistema.addMonths(-1) : m_dataSistema;
            texto(anterior ? QStringLiteral("lblQtdVdaDiaAnt") : QStringLiteral("lblQtdVdaDiaAtual"),
                  dataCurta(dia) + QStringLiteral(" - ") + FormataInteiro(qtdVendida) + QStringLiteral(" | ") + FormataInteiro(qtdDisponivel));
            barrasDia.append({dataCurta(dia), qtdDisponivel, anterior ? QColor(Qt::gray) : QColor(0x33, 0x66, 0x99)});
            break;
        }
        case 8: {
            const Currency disponivel = Currency::fromUnits(qtdDisponivel);
            meta = m_nMetaLoja > Currency() ? m_nMetaLoja : disponivel + disponivel * percentual / 100;
            base = m_nMetaLoja > Currency() ? m_nMetaLoja : disponivel;
            texto(QStringLiteral("lblQtdItensMetaDefinida"), FormataInteiro(meta));
            texto(QStringLiteral("lblQtdItensVendaMesAnterior"), FormataInteiro(qtdDisponivel));
            texto(QStringLiteral("lblQtdItensVendidoAtual"), QStringLiteral("0"));
            texto(QStringLiteral("lblDescricaoQtdItensAtingir"), QStringLiteral("QTD. Itens a Atingir"));
            texto(QStringLiteral("lblQtdItensVendaAtingir"), FormataInteiro(meta));
            break;
        }
        case 9:
            vendido = Currency::fromUnits(qtdDisponivel);
            texto(QStringLiteral("lblQtdItensVendidoAtual"), FormataInteiro(vendido));
            if (meta > vendido) {
                texto(QStringLiteral("lblQtdItensVendaAtingir"), FormataInteiro(meta - vendido));
            } else if (meta == vendido) {
                texto(QStringLiteral("lblQtdItensVendaAtingir"), QStringLiteral("0"));
            } else {
                texto(QStringLiteral("lblQtdItensVendaAtingir"), QStringLiteral("Atingido"));
                texto(QStringLiteral("lblQtdItensVendaSuperada"), FormataInteiro(vendido - meta));
                texto(QStringLiteral("lblDescricaoQtdItensVendaSuperada"), QStringLiteral("QTD.  Superada"));
            }
            break;
        default:
            break;
        }
    }
    if (rotulo(QStringLiteral("lblQtdVdaDiaAnt"))->text().isEmpty())
        texto(QStringLiteral("lblQtdVdaDiaAnt"), QStringLiteral("Não houve venda"));

    Currency crescimento;
    QLabel* valor = rotulo(QStringLiteral("lblPercCrescimentoDescrescimentoMesAntualAnterior"));
    if (base >= vendido) {
        if (base > Currency())
            crescimento = (base - vendido) * 100 / base;
        texto(QStringLiteral("lblPercDescDescVendaMesAnteriorAtual"), QStringLiteral("% de Decrescimento"));
        valor->setStyleSheet(QStringLiteral("color: red"));
    } else {
        if (base > Currency())
            crescimento = (vendido - base) * 100 / base;
        texto(QStringLiteral("lblPercDescDescVendaMesAnteriorAtual"), QStringLiteral("% de Crescimento"));
        valor->setStyleSheet(QStringLiteral("color: limegreen"));
    }
    valor->setText(FormataValor(crescimento));

    m_graficoHoras->setBarras(barrasHoras);
    m_graficoDia->setBarras(barrasDia);
    m_graficoMeta->setBarras({{QStringLiteral("Meta"), meta.toScaled(0), QColor(Qt::gray)},
                              {QStringLiteral("Vendido"), vendido.toScaled(0), QColor(0x33, 0x66, 0x99)}});
}
