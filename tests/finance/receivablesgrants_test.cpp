// Granted payment dates and the selected documents of a customer, on a real database.
#include "core/dialogs.h"
#include "finance/dmr.h"
#include "finance/receivables/concededata.h"
#include "finance/receivables/documentosselecionados.h"
#include "tests/support/printers.h"
#include "tests/ui/search/searchfixture.h"

using namespace Qt::StringLiterals;

namespace {

const QDate kServidor(2026, 3, 10);

class CustomerTitles : public SearchFixture {
protected:
    CustomerTitles()
    {
        sql({"insert into lojas (loj_codigo, loj_nome, loj_nomeabr) values (1, 'MATRIZ', 'MTZ')",
             "insert into formaspag (fpg_codigo, fpg_descricao) values (1, 'DINHEIRO')",
             "insert into clientes (cli_codigo, cli_nome) values (1, 'ZECA')",
             "insert into clientes (cli_codigo, cli_nome) values (2, 'ANA')"});
        // Title 3 falls due on the database's own date: granted by "T" though not listed.
        titulo(1, 1, "2026-03-01", "'2026-03-05'", "100", "A");
        titulo(2, 1, "2026-03-02", "'2026-02-28'", "50", "A");
        titulo(3, 1, "2026-03-03", "current_date", "30", "A");
        titulo(4, 1, "2026-03-04", "'2026-03-01'", "20", "L");
        titulo(5, 2, "2026-03-04", "'2026-03-01'", "40", "A");
        dma->sessao().dataServidor = kServidor;
        dma->sessao().jmeJuros = Currency(3);
        dma->sessao().user[u"USU_PERFIS"_s] = QString(400, u'N');
        dmr = std::make_unique<Tdmr>();
    }

    void titulo(int numero, int cliente, const char* lanc, const char* venc, const char* valor, const char* situacao)
    {
        sql({u"insert into contasreceber (rec_numero, loj_codigo, cli_codigo, fpg_codigo, rec_doc, rec_situacao, "
             "rec_datalanc, rec_datavenc, rec_valor, rec_valorpago, rec_observacoes) values (%1, 1, %2, 1, 'D%1', '%3', "
             "'%4', %5, %6, %6, 'ANTES')"_s
                 .arg(numero)
                 .arg(cliente)
                 .arg(QString::fromLatin1(situacao), QString::fromLatin1(lanc), QString::fromLatin1(venc),
                      QString::fromLatin1(valor))});
    }
    QString concedidas()
    {
        return value(att(), u"select list(rec_numero || '|' || coalesce(cast(rec_dataconc as varchar(10)), '-') || '|' || "
                            "rec_observacoes, '#') from (select * from contasreceber order by rec_numero)"_s);
    }

    std::function<bool(int)> supervisor()
    {
        return [this](int perfil) {
            pedidos << perfil;
            if (autoriza)
                iUsuarioAutorizou() = 9;
            return autoriza;
        };
    }
    std::unique_ptr<Tdmr> dmr;
    bool autoriza = true;
    QList<int> pedidos;
};

}  // namespace

TEST_F(CustomerTitles, GrantingSetsReGrantsWithRight379AndClears)
{
    ServicoConcedeData servico(*dmr, con->conexao(), supervisor());
    EXPECT_EQ(servico.cliente(u" "_s), QString());
    EXPECT_EQ(dialogs.lastMessage(), u"Código a ser buscado esta vazio"_s);
    EXPECT_EQ(servico.cliente(u"1 or 1=1"_s), QString());
    EXPECT_EQ(dialogs.lastMessage(), u"CLIENTE não cadastrado"_s);
    EXPECT_EQ(servico.cliente(u"1"_s), u"ZECA"_s);

    QList<TituloConcedido> lista = servico.vencidos(1);
    QList<int> numeros;
    for (const TituloConcedido& t : lista)
        numeros << t.numero;
    EXPECT_EQ(numeros, QList<int>({2, 1}));  // open, due before the server's date, by due date

    const QDate nova(2026, 3, 20);
    EXPECT_TRUE(servico.liberaReconcessao(lista));  // nothing granted yet
    dialogs.answer(MsgAnswer::Sim);
    ASSERT_TRUE(servico.concede(u'T', 1, 0, nova, QString()));
    EXPECT_EQ(concedidas().toStdString(),
              "1|2026-03-20|ANTES#2|2026-03-20|ANTES#3|2026-03-20|ANTES#4|-|ANTES#5|-|ANTES");

    lista = servico.vencidos(1);
    autoriza = false;
    EXPECT_FALSE(servico.liberaReconcessao(lista));
    EXPECT_EQ(dialogs.lastMessage(), u"Usuário sem autorização para reconceder data. Perfil Usuário 379"_s);
    autoriza = true;
    EXPECT_TRUE(servico.liberaReconcessao(lista));
    EXPECT_EQ(pedidos, QList<int>({379, 379}));
    dialogs.answer(MsgAnswer::Sim);
    ASSERT_TRUE(servico.concede(u'P', 1, 2, QDate(2026, 3, 25), u"LIGOU"_s));
    dialogs.answer(MsgAnswer::Nao);
    EXPECT_FALSE(servico.concede(u'L', 1, 1, {}, QString()));  // declined: nothing changes
    dialogs.answer(MsgAnswer::Sim);
    ASSERT_TRUE(servico.concede(u'L', 1, 1, {}, QString()));  // clearing asks no release
    EXPECT_EQ(concedidas().toStdString(),
              "1|-|ANTES#2|2026-03-25|LIGOU#3|2026-03-20|ANTES#4|-|ANTES#5|-|ANTES");
    EXPECT_EQ(pedidos.size(), 2);
}

TEST_F(CustomerTitles, SelectedDocumentsListWithInterestAndSettleInOneTransaction)
{
    ServicoDocumentosSelecionados servico(*dmr, con->conexao(), supervisor());
    QList<DocumentoSelecionado> docs = servico.carrega(1, std::pair{QDate(2026, 3, 1), QDate(2026, 3, 5)});
    ASSERT_EQ(docs.size(), 1);
    // 5 days late from the server's date: 100 x 3 % / 30 x 5.
    EXPECT_EQ(docs[0].diasAtraso, 5);
    EXPECT_EQ(docs[0].juros, Currency::fromRaw(5000));
    docs = servico.carrega(1);
    ASSERT_EQ(docs.size(), 3);
    docs[0].selecionado = false;  // D1 stays open
    const TotaisDocumentos t = ServicoDocumentosSelecionados::totais(docs);
    EXPECT_EQ(t.valor, Currency(180));
    EXPECT_EQ(t.valorSelecionados, Currency(80));
    EXPECT_EQ(t.juros, *Currency::parse(u"0.50"_s) + *Currency::parse(u"0.50"_s));  // D1 5 days, D2 10 days of 50
    EXPECT_EQ(t.jurosSelecionados, *Currency::parse(u"0.50"_s));
    EXPECT_TRUE(servico.carrega(3).isEmpty());
    EXPECT_EQ(dialogs.lastMessage(), u"Nenhum registro a ser listado!!"_s);

    OperacaoDocumentos op{u"1"_s, u"1"_s, u"1"_s, u""_s, kServidor, ServicoDocumentosSelecionados::situacaoDoItem(1)};
    autoriza = false;
    EXPECT_FALSE(servico.executa(docs, op));
    autoriza = true;
    // The second selected title fails in the procedure: the first stays open too.
    docs[2].documento = u"NAOHA"_s;
    dialogs.answer(MsgAnswer::Sim);
    EXPECT_FALSE(servico.executa(docs, op));
    EXPECT_TRUE(dialogs.lastMessage().startsWith(
        u"ATENÇÃO: Transações não efetivadas no banco de dados\rMensagem Original: "_s));
    const QString estado = u"select list(rec_situacao || coalesce(usu_codigo, 0), ',') from (select * from contasreceber "
                           "order by rec_numero)"_s;
    EXPECT_EQ(value(att(), estado), u"A0,A0,A0,L0,A0"_s);
    docs[2].documento = u"D3"_s;
    dialogs.answer(MsgAnswer::Sim);
    ASSERT_TRUE(servico.executa(docs, op));
    EXPECT_EQ(dialogs.lastMessage(), u"TRANSAÇÃO EFETUADA com sucesso"_s);
    EXPECT_EQ(value(att(), estado), u"A0,C9,C9,L0,A0"_s);  // cancelled by the supervisor's release
}

#include "finance/receivables/fliqdocsel.h"

#include <QLabel>
#include <QLineEdit>

TEST_F(CustomerTitles, TheSelectedDocumentsWindowMarksAndTotals)
{
    TfLiqDocSel janela(*dmr, con->conexao(), supervisor());
    auto* codigo = janela.findChild<QLineEdit*>(u"edtCodigoCli"_s);
    codigo->setText(u"1"_s);
    janela.carregaCliente();
    EXPECT_EQ(janela.findChild<QLineEdit*>(u"edtCliente"_s)->text(), u"ZECA"_s);
    ASSERT_EQ(janela.documentos().size(), 3);
    EXPECT_EQ(janela.findChild<QLabel*>(u"lblTotalS"_s)->text(), u"180,00"_s);
    janela.MarcaDesmarcaAtual();  // no current row: nothing
    janela.MarcaTodos(false);
    EXPECT_EQ(janela.findChild<QLabel*>(u"lblTotalS"_s)->text(), u"0,00"_s);
    EXPECT_EQ(janela.findChild<QLabel*>(u"lblTotal"_s)->text(), u"180,00"_s);
    codigo->setText(u"77"_s);
    janela.carregaCliente();
    EXPECT_EQ(dialogs.lastMessage(), u"CLIENTE não cadastrado"_s);
}
