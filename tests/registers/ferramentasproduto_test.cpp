#include "data/dataset/dataset.h"
#include "data/modules/dmp.h"
#include "registers/dmpr.h"
#include "registers/ferramentasproduto.h"
#include "tests/registers/produtosfixture.h"
#include "tests/support/printers.h"
#include "tests/support/recordingdialogs.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct Ferramentas : ProdutosFixture {
    Ferramentas() : dm(con, resolver(), contexto(), ambiente())
    {
        sessao.usuario = 1;
        sessao.dataServidor = QDate(2026, 12, 17);
        sessao.direito = [](int) { return true; };
        sessao.perfil = [this](int n) { return dm.registros().perfilLoja(n); };
        sessao.valor = [](int) { return Currency(); };
        sessao.temPerfil = [](int) { return false; };
        sessao.loja = [](const QString&) { return QVariant(); };
    }
    FerramentasProduto ferramentas() { return FerramentasProduto(dm, con, sessao); }
    void abre(const QString& codigo) { dm.registros().registro(u"Prod"_s).openOn(codigo); }
    QString estoque(const QString& coluna, const QString& produto)
    {
        return rows(u"SELECT %1 FROM ESTOQUE WHERE PRO_CODIGO = '%2' ORDER BY LOJ_CODIGO"_s.arg(coluna, produto));
    }

    Tdmpr dm;
    SessaoProduto sessao;
};

}  // namespace

// The balance of one store moves with its log row; the other stores stay; each wrong answer ends
// the tool with its message and nothing moved.
TEST(FerramentasProduto, PhysicalBalanceMovesInOneStore)
{
    Ferramentas f;
    RecordingDialogs dialogs;
    exec(f.db.attachment(), {u"UPDATE ESTOQUE SET EST_ATUAL = 3 WHERE PRO_CODIGO = 'P2'"_s});
    const QString antes = f.estoque(u"EST_ATUAL"_s, u"P1"_s) + u"/"_s + f.estoque(u"EST_ATUAL"_s, u"P2"_s);
    struct Caso { QStringList respostas; const char* mensagem; };
    const Caso recusas[] = {
        {{u"PX"_s}, "PRODUTO não cadastrado"},
        {{u"P1"_s, u"PX"_s}, "PRODUTO não cadastrado"},
        {{u"P1"_s, u"P1"_s}, "PRODUTOS devem ser diferentes"},
        {{u"P1"_s, u"P2"_s, u"0"_s}, "LOJA não cadastrada"},
        {{u"P1"_s, u"P2"_s, u"x"_s}, "LOJA não cadastrada"},
        {{u"P1"_s, u"P2"_s, u"99"_s}, "LOJA não cadastrada"},
    };
    for (const Caso& c : recusas) {
        SCOPED_TRACE(c.mensagem);
        dialogs.clear();
        for (const QString& r : c.respostas)
            dialogs.answerText(r);
        EXPECT_FALSE(f.ferramentas().transfereSaldoFisico());
        EXPECT_EQ(QString::fromUtf8(c.mensagem), dialogs.lastMessage());
    }
    dialogs.clear();
    for (const QString& r : {u"P1"_s, u"P2"_s, u"1"_s})
        dialogs.answerText(r);
    dialogs.answer(MsgAnswer::Nao);
    EXPECT_FALSE(f.ferramentas().transfereSaldoFisico());
    EXPECT_EQ(antes, f.estoque(u"EST_ATUAL"_s, u"P1"_s) + u"/"_s + f.estoque(u"EST_ATUAL"_s, u"P2"_s));

    dialogs.clear();
    for (const QString& r : {u"P1"_s, u"P2"_s, u"1"_s})
        dialogs.answerText(r);
    dialogs.answer(MsgAnswer::Sim);
    ASSERT_TRUE(f.ferramentas().transfereSaldoFisico()) << dialogs.lastMessage().toStdString();
    EXPECT_EQ(u"Transação realizada com sucesso"_s, dialogs.lastMessage());
    EXPECT_EQ(u"0.0000|5.0000|5.0000"_s.section(u'|', 0, 0), f.estoque(u"EST_ATUAL"_s, u"P1"_s).section(u'|', 0, 0));
    EXPECT_EQ(f.estoque(u"EST_ATUAL"_s, u"P1"_s).section(u'|', 1), antes.section(u'/', 0, 0).section(u'|', 1));
    EXPECT_EQ(u"8"_s, f.val(u"SELECT CAST(EST_ATUAL AS INTEGER) FROM ESTOQUE WHERE PRO_CODIGO = 'P2' AND LOJ_CODIGO = 1"_s));
    EXPECT_EQ(u"3"_s, f.val(u"SELECT CAST(EST_ATUAL AS INTEGER) FROM ESTOQUE WHERE PRO_CODIGO = 'P2' AND LOJ_CODIGO = 2"_s));
    EXPECT_EQ(u"TRANSF. SALDO EST. FISICO P1 -> P2 LOJA 1|5"_s,
              f.val(u"SELECT LOG_DESCRICAO || '|' || CAST(LOG_QTDE AS INTEGER) FROM LOGS WHERE USU_CODIGO = 1 "
                    u"AND LOG_DESCRICAO STARTING WITH 'TRANSF.'"_s));

    // A deleted store row is refused by the procedure and nothing moves.
    exec(f.db.attachment(), {u"DELETE FROM ESTOQUE WHERE PRO_CODIGO = 'P3' AND LOJ_CODIGO = 1"_s});
    dialogs.clear();
    for (const QString& r : {u"P2"_s, u"P3"_s, u"1"_s})
        dialogs.answerText(r);
    dialogs.answer(MsgAnswer::Sim);
    EXPECT_FALSE(f.ferramentas().transfereSaldoFisico());
    EXPECT_TRUE(dialogs.lastMessage().startsWith(u"ATENÇÃO: transações não efetivadas no banco de dados"_s));
    EXPECT_EQ(u"8"_s, f.val(u"SELECT CAST(EST_ATUAL AS INTEGER) FROM ESTOQUE WHERE PRO_CODIGO = 'P2' AND LOJ_CODIGO = 1"_s));
}

TEST(FerramentasProduto, DuplicationCodes)
{
    EXPECT_EQ(u"6890000000421"_s, FerramentasProduto::codigoDuplicado(u"2"_s, 42));
    EXPECT_EQ(u"00000420"_s.left(7), FerramentasProduto::codigoDuplicado(u"1"_s, 42).left(7));
    EXPECT_EQ(8, FerramentasProduto::codigoDuplicado(u"1"_s, 42).size());
    EXPECT_EQ(QString(), FerramentasProduto::codigoDuplicado(u"0"_s, 42));
    EXPECT_THROW(FerramentasProduto::codigoDuplicado(u"1"_s, 10000000), UserError);
}

// The new product takes the source's columns and the shown store row's values in every store;
// a code with a letter cancels; a failing store update undoes the new product too.
TEST(FerramentasProduto, DuplicationCopiesProductAndStoreRow)
{
    Ferramentas f;
    RecordingDialogs dialogs;
    exec(f.db.attachment(), {u"UPDATE ESTOQUE SET PRO_PRECO2 = 22, EST_MINIMO = 4, NAF_CFOP = 0, NAF_CFOPENT = 0, "
                             u"COF_CODIGO = 0, EST_QTDINI3 = 2.5 WHERE PRO_CODIGO = 'P1' AND LOJ_CODIGO = 2"_s,
                             u"UPDATE PRODUTOS SET PRO_COR = 'PRETO', PRO_NCM = '94036000' WHERE PRO_CODIGO = 'P1'"_s});
    f.setParameter(52, u"0"_s);
    f.abre(u"P1"_s);
    dialogs.answerText(u"A1"_s);
    EXPECT_FALSE(f.ferramentas().duplica(42, 2));
    EXPECT_EQ(u"Código só pode possuir números"_s, dialogs.lastMessage());
    EXPECT_EQ(u"4"_s, f.val(u"SELECT COUNT(*) FROM PRODUTOS"_s));

    // A store row that comes with a minimum keeps it.
    exec(f.db.attachment(), {u"CREATE OR ALTER TRIGGER TESTE_MIN FOR ESTOQUE BEFORE INSERT AS BEGIN "
                             u"IF (NEW.LOJ_CODIGO = 3) THEN NEW.EST_MINIMO = 5; END"_s});
    struct Caso { const char* modo; qint64 n; std::optional<QString> digitado; QString codigo; };
    for (const Caso& c : {Caso{"0", 42, u"4242"_s, u"4242"_s}, Caso{"2", 43, std::nullopt, u"6890000000438"_s},
                          Caso{"1", 44, std::nullopt, FerramentasProduto::codigoDuplicado(u"1"_s, 44)}}) {
        SCOPED_TRACE(c.modo);
        f.setParameter(52, QString::fromLatin1(c.modo));
        f.abre(u"P1"_s);
        dialogs.clear();
        dialogs.answerText(c.digitado);
        dialogs.answerText(u"BRANCO"_s);
        dialogs.answerText(std::nullopt);
        ASSERT_TRUE(f.ferramentas().duplica(c.n, 2)) << dialogs.messageTexts().join(u" / "_s).toStdString();
        EXPECT_EQ(u"Preços atualizado com sucesso!"_s, dialogs.lastMessage());
        EXPECT_EQ(c.codigo, f.dm.cdsProd().fieldByName(u"PRO_CODIGO"_s).asString());
        EXPECT_EQ(u"MESA|BRANCO||94036000|%1"_s.arg(c.n),
                  f.val(u"SELECT PRO_DESCRICAO || '|' || COALESCE(PRO_COR, '') || '|' || COALESCE(PRO_REF, '') || '|' "
                        u"|| PRO_NCM || '|' || PRO_CODIGOCONTABIL FROM PRODUTOS WHERE PRO_CODIGO = '%1'"_s
                            .arg(c.codigo)));
        EXPECT_EQ(u"22.0000|22.0000|22.0000"_s, f.estoque(u"PRO_PRECO2"_s, c.codigo));
        EXPECT_EQ(u"5102|5102|5102"_s, f.estoque(u"NAF_CFOP"_s, c.codigo));
        EXPECT_EQ(u"1102|1102|1102"_s, f.estoque(u"NAF_CFOPENT"_s, c.codigo));
        EXPECT_EQ(u"7|7|7"_s, f.estoque(u"COF_CODIGO"_s, c.codigo));
        EXPECT_EQ(u"2.50|2.50|2.50"_s, f.estoque(u"CAST(EST_QTDINI3 AS NUMERIC(9,2))"_s, c.codigo));
        EXPECT_EQ(u"4|4|5"_s, f.estoque(u"CAST(EST_MINIMO AS INTEGER)"_s, c.codigo));
    }

    // A store update the database refuses undoes the new product as well.
    exec(f.db.attachment(), {u"CREATE OR ALTER TRIGGER TESTE_RECUSA FOR ESTOQUE BEFORE UPDATE AS BEGIN "
                             u"IF (NEW.PRO_CODIGO = '777') THEN EXCEPTION ERRO_PARAMETRO_INVALIDO 'recusado'; END"_s});
    f.setParameter(52, u"0"_s);
    f.abre(u"P1"_s);
    dialogs.clear();
    dialogs.answerText(u"777"_s);
    EXPECT_FALSE(f.ferramentas().duplica(50, 1));
    EXPECT_TRUE(dialogs.lastMessage().startsWith(u"ATENÇÃO: Preços não efetivados no banco de dados."_s));
    EXPECT_EQ(u"0"_s, f.val(u"SELECT COUNT(*) FROM PRODUTOS WHERE PRO_CODIGO = '777'"_s));
    EXPECT_EQ(u"P1"_s, f.dm.cdsProd().fieldByName(u"PRO_CODIGO"_s).asString());
}

// The serial search's condition: situation, dates by situation, the store by the user's freedom,
// the serial number; values are bound.
TEST(FerramentasProduto, SerialSearchFilter)
{
    Ferramentas f;
    RecordingDialogs dialogs;
    exec(f.db.attachment(), {
        u"INSERT INTO SERIAIS (PRO_CODIGO, SER_NUMERO, SER_SITUACAO, LOJ_CODIGO, SER_DATACOMPRA, SER_DATAVENDA, VEN_NUMERO) "
        u"VALUES ('P1', 'S-A', 'P', 1, '2026-01-10', NULL, NULL)"_s,
        u"INSERT INTO SERIAIS (PRO_CODIGO, SER_NUMERO, SER_SITUACAO, LOJ_CODIGO, SER_DATACOMPRA, SER_DATAVENDA, VEN_NUMERO) "
        u"VALUES ('P1', 'S-B', 'V', 2, '2026-02-10', '2026-03-01', 9)"_s,
        u"INSERT INTO SERIAIS (PRO_CODIGO, SER_NUMERO, SER_SITUACAO, LOJ_CODIGO, SER_DATACOMPRA, SER_DATAVENDA, VEN_NUMERO) "
        u"VALUES ('P1', 'S-C', 'P', 2, '2026-04-10', NULL, NULL)"_s,
        u"INSERT INTO SERIAIS (PRO_CODIGO, SER_NUMERO, SER_SITUACAO, LOJ_CODIGO, SER_DATACOMPRA) "
        u"VALUES ('P2', 'S-D', 'P', 1, '2026-04-10')"_s,
    });
    Tdmp dmp(f.con);
    struct Caso { const char* nome; FiltroSeriais filtro; const char* seriais; };
    auto filtro = [](QString situacao, bool usaData, bool livre, QString loja, QString serial = {}) {
        FiltroSeriais s;
        s.produto = u"P1"_s;
        s.situacao = situacao;
        s.usaData = usaData;
        s.inicio = QDate(2026, 2, 1);
        s.fim = QDate(2026, 3, 31);
        s.livre = livre;
        s.lojaLogin = 1;
        s.lojaDigitada = loja;
        s.serial = serial;
        return s;
    };
    const Caso casos[] = {
        {"all stores", filtro(u"TODOS"_s, false, true, QString()), "S-C|S-B|S-A"},
        {"dates ignored with TODOS", filtro(u"TODOS"_s, true, true, QString()), "S-C|S-B|S-A"},
        {"pending", filtro(u"PENDENTE"_s, false, true, QString()), "S-C|S-A"},
        {"pending bought in the period", filtro(u"PENDENTE"_s, true, true, QString()), ""},
        {"sold in the period", filtro(u"VENDIDO"_s, true, true, QString()), "S-B"},
        {"typed store", filtro(u"TODOS"_s, false, true, u"2"_s), "S-C|S-B"},
        {"restricted user ignores the typed store", filtro(u"TODOS"_s, false, false, u"2"_s), "S-A"},
        {"serial", filtro(u"TODOS"_s, false, true, QString(), u"S-B"_s), "S-B"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        dmp.PesquisaSeriais(filtroSeriais(c.filtro), u"S"_s, ordemSeriais());
        QStringList achados;
        Dataset& d = dmp.cdsPesqSeri();
        for (d.first(); !d.eof(); d.next())
            achados << d.fieldByName(u"SER_NUMERO"_s).asString();
        EXPECT_EQ(QString::fromLatin1(c.seriais), achados.join(u'|'));
        EXPECT_FALSE(filtroSeriais(c.filtro).where().contains(u"'"_s));
    }
    EXPECT_THROW(filtroSeriais(filtro(u"TODOS"_s, false, true, u"1 OR 1=1"_s)), UserError);

    // Situations: refusals by the product's control, then "Vendido" on a pending serial.
    f.abre(u"P1"_s);
    FerramentasProduto t = f.ferramentas();
    dialogs.clear();
    EXPECT_FALSE(t.mudaSituacaoSerial(u"S-B"_s, u"V"_s, true));
    EXPECT_EQ(u"Situação chassi diferente de vendido."_s, dialogs.lastMessage());
    exec(f.db.attachment(), {u"UPDATE PRODUTOS SET PRO_NS = 'S' WHERE PRO_CODIGO = 'P1'"_s});
    f.abre(u"P1"_s);
    EXPECT_FALSE(t.mudaSituacaoSerial(u"S-A"_s, u"P"_s, false));
    EXPECT_EQ(u"Situação serial diferente de pendente"_s, dialogs.lastMessage());
    dialogs.answer(MsgAnswer::Sim);
    exec(f.db.attachment(), {u"UPDATE SERIAIS SET SER_DATAVENDA = '2026-01-01', VEN_NUMERO = 3 WHERE SER_NUMERO = 'S-A'"_s});
    ASSERT_TRUE(t.mudaSituacaoSerial(u"S-A"_s, u"P"_s, true));
    EXPECT_EQ(u"Torna pendente ?"_s, dialogs.m_questions.last().text);
    EXPECT_EQ(u"Transação realizada com sucesso!"_s, dialogs.lastMessage());
    EXPECT_EQ(u"V||"_s, f.val(u"SELECT SER_SITUACAO || '|' || COALESCE(SER_DATAVENDA, '') || '|' || COALESCE(VEN_NUMERO, '') "
                              u"FROM SERIAIS WHERE SER_NUMERO = 'S-A'"_s));
}

// Scanned codes: the lookup's refusals, the link and the unlink (the code's row stays).
TEST(FerramentasProduto, ScannedCodesLinkAndUnlink)
{
    Ferramentas f;
    RecordingDialogs dialogs;
    exec(f.db.attachment(), {u"INSERT INTO PROD_SCANN (PRS_CODIGO, PRS_DESCRICAO) VALUES ('S2', 'LIVRE')"_s});
    f.abre(u"P2"_s);
    FerramentasProduto t = f.ferramentas();
    struct Caso { const char* codigo; const char* mensagem; };
    for (const Caso& c : {Caso{"S9", "Produto Scanntech não encontrado."}, {"S1", "Produto Scanntech já associado ao produto P1"}}) {
        EXPECT_FALSE(t.consultaScann(QString::fromLatin1(c.codigo)).ok);
        EXPECT_EQ(QString::fromUtf8(c.mensagem), dialogs.lastMessage());
    }
    const auto achado = t.consultaScann(u"S2"_s);
    ASSERT_TRUE(achado.ok);
    EXPECT_EQ(u"LIVRE"_s, achado.descricao);
    EXPECT_FALSE(t.ligaScann(u" "_s));
    EXPECT_EQ(u"Código do produto Scanntech não informado."_s, dialogs.lastMessage());
    ASSERT_TRUE(t.ligaScann(u"S2"_s));
    EXPECT_EQ(u"Produto atualizado com sucesso."_s, dialogs.lastMessage());
    EXPECT_EQ(u"P2"_s, f.val(u"SELECT PRO_CODIGO FROM PROD_SCANN WHERE PRS_CODIGO = 'S2'"_s));
    dialogs.answer(MsgAnswer::Nao);
    EXPECT_FALSE(t.desligaScann(u"S2"_s));
    EXPECT_EQ(u"Transação não realizada: "_s, dialogs.lastMessage());
    dialogs.answer(MsgAnswer::Sim);
    ASSERT_TRUE(t.desligaScann(u"S2"_s));
    EXPECT_EQ(u"Produto excluído com sucesso."_s, dialogs.lastMessage());
    EXPECT_EQ(u"1"_s, f.val(u"SELECT COUNT(*) FROM PROD_SCANN WHERE PRS_CODIGO = 'S2' AND PRO_CODIGO IS NULL"_s));
}

// The photo: into the database and back, saved as BMP and JPEG and found again; codes that would
// leave the folder and an empty picture write nothing.
TEST(FerramentasProduto, PhotoFiles)
{
    Ferramentas f;
    RecordingDialogs dialogs;
    QTemporaryDir dir;
    const QString sep = QDir::separator();
    EXPECT_EQ(QDir::cleanPath(dir.path() + u"/PRODUTOS"_s) + sep + u"P1.BMP"_s,
              arquivoFotoProduto(dir.path(), u"P1"_s, u"BMP"_s).value_or(QString()));
    for (const QString& ruim : {u""_s, u"../x"_s, u"a/b"_s, u"a\\b"_s, u".."_s, u"a\nb"_s, u"C:x"_s})
        EXPECT_FALSE(arquivoFotoProduto(dir.path(), ruim, u"JPG"_s).has_value()) << ruim.toStdString();

    f.abre(u"P1"_s);
    FerramentasProduto t = f.ferramentas();
    QImage img(16, 8, QImage::Format_RGB32);
    img.fill(Qt::red);
    const QString origem = dir.filePath(u"origem.png"_s);
    ASSERT_TRUE(img.save(origem));
    ASSERT_TRUE(t.gravaFotoNoBanco(origem));
    EXPECT_EQ(QSize(16, 8), t.fotoDoBanco().size());
    EXPECT_FALSE(t.gravaFotoNoBanco(dir.filePath(u"nada.jpg"_s)));
    EXPECT_EQ(u"Impossível ler o arquivo!"_s, dialogs.lastMessage());

    for (const QString& ext : {u"BMP"_s, u"JPG"_s, u"JPEG"_s}) {
        ASSERT_TRUE(t.salvaFoto(img, dir.path(), ext));
        EXPECT_EQ(QSize(16, 8), QImage(*arquivoFotoProduto(dir.path(), u"P1"_s, ext)).size()) << ext.toStdString();
    }
    EXPECT_FALSE(t.salvaFoto(QImage(), dir.path(), u"JPG"_s));
    EXPECT_EQ(u"Nenhuma imagem para salvar."_s, dialogs.lastMessage());
    f.abre(u"P'4"_s);
    EXPECT_TRUE(t.salvaFoto(img, dir.path(), u"BMP"_s));
}

TEST(FerramentasProduto, TypedQuantityIsBrazilian)
{
    EXPECT_EQ(money("1234.5"), quantidadeDigitada(u"1.234,5"_s).value_or(Currency()));
    EXPECT_EQ(money("3"), quantidadeDigitada(u" 3 "_s).value_or(Currency()));
    for (const QString& ruim : {u"abc"_s, u""_s, u"1,2,3"_s, u"1.5"_s})
        EXPECT_FALSE(quantidadeDigitada(ruim).has_value()) << ruim.toStdString();
}

// The grid stock takes a Brazilian number; anything else is said and writes nothing.
TEST(FerramentasProduto, GridStockQuantity)
{
    Ferramentas f;
    RecordingDialogs dialogs;
    f.abre(u"P1"_s);
    Dataset& g = f.dm.registros().registro(u"Prod"_s).detail(u"Estg"_s);
    ASSERT_FALSE(g.isEmpty());
    EXPECT_FALSE(f.ferramentas().gravaQuantidadeGrade(g, u"dois"_s));
    EXPECT_EQ(u"Quantidade inválida: dois"_s, dialogs.lastMessage());
    EXPECT_EQ(u"2"_s, f.val(u"SELECT CAST(ESG_ATUAL AS INTEGER) FROM ESTOQUE_GRADES WHERE PRO_CODIGO = 'P1'"_s));
    ASSERT_TRUE(f.ferramentas().gravaQuantidadeGrade(g, u"1.234,5"_s));
    EXPECT_EQ(u"1234.50"_s, f.val(u"SELECT CAST(ESG_ATUAL AS NUMERIC(15,2)) FROM ESTOQUE_GRADES WHERE PRO_CODIGO = 'P1'"_s));
}
