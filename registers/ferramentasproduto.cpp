#include "registers/ferramentasproduto.h"

#include "core/dialogs.h"
#include "core/formatting.h"
#include "core/usererror.h"
#include "core/validation.h"
#include "data/dataset/dataset.h"
#include "data/dataset/datasethelpers.h"
#include "data/dataset/sqlconnection.h"
#include "data/fb/dberror.h"
#include "data/fb/statement.h"
#include "data/modules/dmp.h"
#include "registers/dmpr.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QTime>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace ferramentasproduto {

bool soDigitos(const QString& s)
{
    return !s.isEmpty() && std::all_of(s.begin(), s.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// Store-row columns duplication copies as they are.
QStringList colunasCopiadas()
{
    QStringList c{u"PRO_PRECOMINIMO"_s, u"PRO_COMISSAO"_s, u"PRO_COBDESEJADA"_s, u"IPI_COD_ENT"_s, u"ICM_CODIGO"_s,
                  u"PRO_IMPOSTO"_s};
    for (int n = 1; n <= 12; ++n)
        for (const QString& m : {u"PRO_PRECO%1"_s, u"PRO_DESCONTO%1"_s, u"PRO_COMISSAO%1"_s, u"EST_QTDINI%1"_s,
                                 u"EST_QTDFIN%1"_s})
            c << m.arg(n);
    return c;
}

}  // namespace ferramentasproduto

using namespace ferramentasproduto;

SearchFilter filtroSeriais(const FiltroSeriais& f)
{
    SearchFilter s;
    s.add(u"SER.PRO_CODIGO = :PRODUTO"_s, u"PRODUTO"_s, f.produto);
    const bool pendente = f.situacao == u"PENDENTE"_s;
    const bool vendido = f.situacao == u"VENDIDO"_s;
    if (pendente || vendido)
        s.add(u"SER.SER_SITUACAO = :SITUACAO"_s, u"SITUACAO"_s, pendente ? u"P"_s : u"V"_s);
    if (f.usaData && (pendente || vendido))
        s.add(pendente ? u"SER.SER_DATACOMPRA BETWEEN :INICIO AND :FIM"_s : u"SER.SER_DATAVENDA BETWEEN :INICIO AND :FIM"_s,
              {{u"INICIO"_s, f.inicio}, {u"FIM"_s, f.fim}});
    if (!f.livre) {
        s.add(u"SER.LOJ_CODIGO = :LOJA"_s, u"LOJA"_s, f.lojaLogin);
    } else if (!f.lojaDigitada.trimmed().isEmpty()) {
        bool ok = false;
        const int loja = f.lojaDigitada.trimmed().toInt(&ok);
        if (!ok)
            throw UserError(u"LOJA não cadastrada"_s);
        s.add(u"SER.LOJ_CODIGO = :LOJA"_s, u"LOJA"_s, loja);
    }
    if (!f.serial.trimmed().isEmpty())
        s.add(u"SER.SER_NUMERO = :SERIAL"_s, u"SERIAL"_s, f.serial.trimmed());
    return s;
}

QString ordemSeriais() { return u" ORDER BY SER.SER_DATACOMPRA DESC"_s; }

std::optional<QString> arquivoFotoProduto(const QString& pasta, const QString& codigo, const QString& extensao)
{
    const QString c = codigo.trimmed();
    if (c.isEmpty() || c.contains(u"..") || c.contains(u'/') || c.contains(u'\\') || c.contains(u':')
        || std::any_of(c.begin(), c.end(), [](QChar ch) { return ch.category() == QChar::Other_Control; }))
        return std::nullopt;
    return QDir::cleanPath(QDir(pasta).filePath(u"PRODUTOS"_s)) + QDir::separator() + c + u'.' + extensao;
}

std::optional<Currency> quantidadeDigitada(const QString& texto)
{
    return Currency::parse(QStringView(texto).trimmed(), u',');
}

FerramentasProduto::FerramentasProduto(Tdmpr& dm, SqlConnection& con, SessaoProduto sessao)
    : m_dm(dm), m_con(con), m_sessao(std::move(sessao))
{
}

bool FerramentasProduto::executa(const QString& sql, const std::function<void(Statement&)>& liga, QString* erro)
{
    return executaEmTransacao(m_con, sql, liga, erro);
}

bool FerramentasProduto::existeProduto(const QString& codigo)
{
    bool existe = false;
    withTransaction(m_con, [&](Transaction& tx) {
        Statement q(tx, u"SELECT PRO_CODIGO FROM PRODUTOS WHERE PRO_CODIGO = :CODIGO"_s);
        q.bind(u"CODIGO"_s, DbValue(codigo));
        q.execute();
        existe = q.fetch() && q.value(0).toString() == codigo;
    });
    return existe;
}

bool FerramentasProduto::transfereSaldoFisico()
{
    const QString titulo = u"Transferência"_s;
    std::optional<QString> origem, destino;
    for (auto& [resposta, pergunta] : {std::pair{&origem, u"Informe o Código Produto de Origem:"_s},
                                       std::pair{&destino, u"Informe o Código Produto de Destino:"_s}}) {
        *resposta = PedeTexto(titulo, pergunta);
        if (!*resposta)
            return false;
        if (!existeProduto(**resposta)) {
            MostraMensagem(u"PRODUTO não cadastrado"_s);
            return false;
        }
    }
    if (*origem == *destino) {
        MostraMensagem(u"PRODUTOS devem ser diferentes"_s);
        return false;
    }
    const auto lojaTexto = PedeTexto(titulo, u"Informe o Código da Loja:"_s);
    if (!lojaTexto)
        return false;
    bool numero = false;
    const int loja = lojaTexto->trimmed().toInt(&numero);
    bool existeLoja = false;
    if (numero)
        withTransaction(m_con, [&](Transaction& tx) {
            Statement q(tx, u"SELECT LOJ_CODIGO FROM LOJAS WHERE LOJ_CODIGO = :LOJA"_s);
            q.bind(u"LOJA"_s, DbValue(loja));
            q.execute();
            existeLoja = q.fetch();
        });
    if (!existeLoja) {
        MostraMensagem(u"LOJA não cadastrada"_s);
        return false;
    }
    if (PerguntaConfirmacao(u"Confirma Transferência ?"_s) != MsgAnswer::Sim)
        return false;
    QString erro;
    const bool ok = executa(u"EXECUTE PROCEDURE G_TRANSF_SALDOESTFISICOPRODUTO(:LOJA, :USUARIO, :ORIGEM, :DESTINO)"_s,
                            [&](Statement& q) {
        q.bind(u"LOJA"_s, DbValue(loja));
        q.bind(u"USUARIO"_s, DbValue(m_sessao.usuario));
        q.bind(u"ORIGEM"_s, DbValue(*origem));
        q.bind(u"DESTINO"_s, DbValue(*destino));
    }, &erro);
    MostraMensagem(ok ? u"Transação realizada com sucesso"_s
                      : u"ATENÇÃO: transações não efetivadas no banco de dados"_s + (erro.isEmpty() ? QString() : u"\n"_s + erro));
    return ok;
}

QString FerramentasProduto::codigoDuplicado(const QString& modo, qint64 valor)
{
    if (modo == u"1"_s || modo == u"2"_s) {
        const int largura = modo == u"1"_s ? 7 : 9;
        if (valor < 0 || QString::number(valor).size() > largura)
            throw UserError(u"Numeração de produtos esgotada para o formato de código da loja: o número %1 não cabe em %2 dígitos."_s
                                .arg(valor)
                                .arg(largura));
        const QString base = (modo == u"1"_s ? QString() : u"689"_s) + ZerosEsquerda(valor, largura);
        return base + QString::number(modo == u"1"_s ? DigitoEAN8(base) : DigitoEAN13(base));
    }
    return QString();
}

bool FerramentasProduto::duplica(qint64 gerador, int loja)
{
    Dataset& p = m_dm.cdsProd();
    if (!RegistroSelecionado(p))
        return false;
    const QString origem = p.fieldByName(u"PRO_CODIGO"_s).asString();
    Dataset& fonte = m_dm.registros().qrInfoProd(origem, loja);
    if (fonte.isEmpty()) {
        MostraMensagem(u"Produto sem estoque na loja %1."_s.arg(loja));
        return false;
    }
    const QString modo = m_sessao.perfil(52);
    QString proposto;
    try {
        proposto = codigoDuplicado(modo, gerador);
    } catch (const UserError& e) {
        MostraMensagem(e.message());
        return false;
    }
    const auto digitado = PedeTexto(u"ALTERAÇÃO de Código de Barras do Produto:"_s, u"Informe o Código:"_s, proposto);
    const QString codigo = (digitado ? *digitado : proposto).trimmed();
    if (!soDigitos(codigo)) {
        MostraMensagem(u"Código só pode possuir números"_s);
        return false;
    }
    auto de = [&](const QString& c) { return fonte.findField(c) ? fonte.fieldByName(c).value() : QVariant(); };
    auto poe = [&](const QString& c, const QVariant& v) {
        if (Field* f = p.findField(c)) {
            f->setReadOnly(false);
            f->setValue(v);
        }
    };
    auto copia = [&](std::initializer_list<const char*> campos) {
        for (const char* c : campos)
            poe(QLatin1String(c), de(QLatin1String(c)));
    };
    const auto cor = PedeTexto(u"ALTERAÇÃO"_s, u"Informe a Cor:"_s, de(u"PRO_COR"_s).toString());
    const auto ref = PedeTexto(u"ALTERAÇÃO"_s, u"Informe a Referência:"_s, de(u"PRO_REF"_s).toString());

    try {
        IniciaTransacaoGlobal(m_con);
        p.cancel();
        p.cancelUpdates();
        IncluiRegistroCds(p, u"PRO_CODIGO"_s);
        poe(u"PRO_CODIGOCONTABIL"_s, gerador);
        poe(u"PRO_CODIGO"_s, codigo);
        copia({"PRO_UNIDCOMPRA", "PRO_UNIDADE", "PRO_DESCRICAO", "PRO_DESCFISCAL"});
        if (cor)
            poe(u"PRO_COR"_s, *cor);
        if (ref)
            poe(u"PRO_REF"_s, *ref);
        copia({"PRO_NCM", "GRU_CODIGO", "MAR_CODIGO", "CRE_CODIGO", "PRO_PRCCOMPRAFISCAL", "PRO_PRCCUSTO",
               "PRO_PRCCOMPRA", "PRO_CUSTOFISCAL", "PRO_TIPO", "PRO_ESTOQUE", "PRO_SITUACAO", "PRO_TABELA",
               "PRO_SEGMENTO", "PRO_IAT", "PRO_IPPT", "PRO_BALANCA", "PRO_MONTAGEM", "PRO_FRACIONADO", "PRO_TIPOITEM",
               "PRO_KIT", "PRO_NS", "PRO_ROTATIVIDADE", "PRO_PRAZOGARANTIA", "PRO_ETIQ"});
        poe(u"PRO_DATACADASTRO"_s, m_sessao.dataServidor);
        poe(u"PRO_DATAALTERACAO"_s, m_sessao.dataServidor);
        copia({"PRO_MAVISTA", "PRO_MAPRAZO", "PRO_IPI", "PRO_ICMS", "PRO_FRETEFISCAL", "PRO_FRETEAVULSO", "GEN_CODIGO"});
        poe(u"USU_CODIGO"_s, m_sessao.usuario);
        copia({"ICA_CODIGO", "PRO_PESO", "PRO_PESOLIQUIDO"});
        poe(u"PRO_HORA"_s, QTime::currentTime());
        copia({"PRO_COZINHA", "PRO_MOBILE", "PRO_ECOMMERCE"});
        p.post();
        const ResultadoGravacao r = m_dm.registros().aplicaProduto();
        if (r.erros > 0)
            throw UserError(QString());
        if (!r.markupOk)
            throw UserError(r.mensagemMarkup);
        if (!copiaEstoqueDuplicado(origem, loja, codigo))
            throw UserError(QString());
        m_con.commit();
    } catch (const UserError& e) {
        m_con.rollback();
        p.cancel();
        p.cancelUpdates();
        MostraMensagem(u"ATENÇÃO: Preços não efetivados no banco de dados."_s + e.fullText());
        AbreCdsParamTexto(p, origem, u"PRO_CODIGO"_s);
        return false;
    }
    MostraMensagem(u"Preços atualizado com sucesso!"_s);
    AbreCdsParamTexto(p, codigo, u"PRO_CODIGO"_s);
    return true;
}

// The source store row into every store row of the new product, inside the caller's transaction.
bool FerramentasProduto::copiaEstoqueDuplicado(const QString& origem, int loja, const QString& destino)
{
    Transaction& tx = *m_con.transaction();
    QVariantMap f;
    {
        Statement q(tx, u"SELECT * FROM ESTOQUE WHERE PRO_CODIGO = :CODIGO AND LOJ_CODIGO = :LOJA"_s);
        q.bind(u"CODIGO"_s, DbValue(origem));
        q.bind(u"LOJA"_s, DbValue(loja));
        q.execute();
        if (!q.fetch())
            return false;
        for (int i = 0; i < q.columnCount(); ++i)
            f.insert(q.column(i).alias.toUpper(), q.value(i));
    }
    const QStringList simples = colunasCopiadas();
    QStringList sets;
    for (const QString& c : simples)
        sets << u"%1 = :%1"_s.arg(c);
    for (const char* c : {"EST_MINIMO", "EST_MAXIMO", "EST_MINIMORESERVA"})
        sets << u"%1 = iif(coalesce(%1, 0) = 0, :%1, %1)"_s.arg(QLatin1String(c));
    sets << u"EST_DTINIPROMOCAO = :EST_DTINIPROMOCAO"_s << u"EST_DTFINPROMOCAO = :EST_DTFINPROMOCAO"_s
         << u"COF_CODIGOENT = iif(:COF_CODIGOENT = 0, 70, :COF_CODIGOENT)"_s
         << u"PIS_CODIGOENT = iif(:PIS_CODIGOENT = 0, 70, :PIS_CODIGOENT)"_s
         << u"COF_CODIGO = iif(:COF_CODIGO = 0, 7, :COF_CODIGO)"_s << u"PIS_CODIGO = iif(:PIS_CODIGO = 0, 7, :PIS_CODIGO)"_s
         << u"IPI_COD_SAI = iif(:IPI_COD_SAI = 0, 53, :IPI_COD_SAI)"_s
         << u"NAF_CFOP = iif(:NAF_CFOP = 0, 5102, :NAF_CFOP)"_s << u"NAF_CFOPENT = iif(:NAF_CFOPENT = 0, 1102, :NAF_CFOPENT)"_s
         << u"CNR_CODIGO = iif(:CNR_CODIGO = 0, null, :CNR_CODIGO)"_s
         << u"CIS_CODIGO = iif(:CIS_CODIGO = 0, null, :CIS_CODIGO)"_s
         << u"CAP_CODIGO = iif(:CAP_CODIGO = '', null, :CAP_CODIGO)"_s;
    Statement u(tx, u"UPDATE ESTOQUE SET "_s + sets.join(u", "_s) + u" WHERE PRO_CODIGO = :DESTINO"_s);
    for (const QString& c : simples)
        u.bind(c, DbValue(f.value(c)));
    for (const char* c : {"EST_MINIMO", "EST_MAXIMO", "EST_MINIMORESERVA"})
        u.bind(QLatin1String(c), DbValue(f.value(QLatin1String(c))));
    for (const char* c : {"EST_DTINIPROMOCAO", "EST_DTFINPROMOCAO"})
        u.bind(QLatin1String(c), DbValue(f.value(QLatin1String(c)).toDate()));
    for (const char* c : {"COF_CODIGOENT", "PIS_CODIGOENT", "COF_CODIGO", "PIS_CODIGO", "IPI_COD_SAI", "NAF_CFOP",
                          "NAF_CFOPENT", "CNR_CODIGO", "CIS_CODIGO"})
        u.bind(QLatin1String(c), DbValue(f.value(QLatin1String(c)).toLongLong()));
    u.bind(u"CAP_CODIGO"_s, DbValue(f.value(u"CAP_CODIGO"_s).toString().trimmed()));
    u.bind(u"DESTINO"_s, DbValue(destino));
    u.execute();
    return true;
}

bool FerramentasProduto::mudaSituacaoSerial(const QString& numero, const QString& situacaoAtual, bool vendido)
{
    const bool serial = m_dm.cdsProd().active() && m_dm.cdsProd().fieldByName(u"PRO_NS"_s).asString() == u"S"_s;
    if (situacaoAtual != (vendido ? u"P"_s : u"V"_s)) {
        MostraMensagem(serial ? (vendido ? u"Situação serial diferente de vendido."_s : u"Situação serial diferente de pendente"_s)
                              : (vendido ? u"Situação chassi diferente de vendido."_s : u"Situação chassi diferente de pendente"_s));
        return false;
    }
    if (PerguntaConfirmacao(u"Torna pendente ?"_s) != MsgAnswer::Sim)
        return false;
    QString erro;
    const bool ok = executa(u"UPDATE SERIAIS SET SER_SITUACAO = :SITUACAO, SER_DATAVENDA = NULL, VEN_NUMERO = NULL "
                            u"WHERE SER_NUMERO = :NUMERO AND PRO_CODIGO = :PRODUTO"_s, [&](Statement& q) {
        q.bind(u"SITUACAO"_s, DbValue(vendido ? u"V"_s : u"P"_s));
        q.bind(u"PRODUTO"_s, DbValue(m_dm.cdsProd().fieldByName(u"PRO_CODIGO"_s).asString()));
        q.bind(u"NUMERO"_s, DbValue(numero));
    }, &erro);
    MostraMensagem(ok ? u"Transação realizada com sucesso!"_s : u"Transação não realizada:"_s + erro);
    return ok;
}

FerramentasProduto::Scann FerramentasProduto::consultaScann(const QString& codigo)
{
    Scann r;
    QString produto;
    bool achou = false;
    try {
        withTransaction(m_con, [&](Transaction& tx) {
            Statement q(tx, u"select prs.prs_codigo, prs.prs_descricao, prs.pro_codigo from prod_scann prs "
                            u"where prs.prs_codigo = :codigo"_s);
            q.bind(u"CODIGO"_s, DbValue(codigo));
            q.execute();
            if ((achou = q.fetch())) {
                r.codigo = q.value(0).toString();
                r.descricao = q.value(1).toString();
                produto = q.value(2).toString().trimmed();
            }
        });
    } catch (const DbError&) {
        MostraMensagem(u"Erro na consulta de Produto Scanntech"_s);
        return r;
    }
    if (!achou) {
        MostraMensagem(u"Produto Scanntech não encontrado."_s);
        return r;
    }
    if (!produto.isEmpty()) {
        MostraMensagem(u"Produto Scanntech já associado ao produto "_s + produto);
        return r;
    }
    Dataset& scan = m_dm.registros().registro(u"Prod"_s).detail(u"ProdScan"_s);
    if (scan.active() && !scan.isEmpty()) {
        MostraMensagem(u"Um Produto Scanntech já está associado a este produto "_s + produto);
        return r;
    }
    r.ok = !r.descricao.isEmpty();
    return r;
}

bool FerramentasProduto::ligaScann(const QString& codigo)
{
    if (codigo.trimmed().isEmpty()) {
        MostraMensagem(u"Código do produto Scanntech não informado."_s);
        return false;
    }
    const QString produto = m_dm.cdsProd().fieldByName(u"PRO_CODIGO"_s).asString();
    QString erro;
    const bool ok = executa(u"UPDATE PROD_SCANN SET PRO_CODIGO = :PRODUTO WHERE PRS_CODIGO = :CODIGO"_s, [&](Statement& q) {
        q.bind(u"PRODUTO"_s, DbValue(produto));
        q.bind(u"CODIGO"_s, DbValue(codigo.trimmed()));
    }, &erro);
    MostraMensagem(ok ? u"Produto atualizado com sucesso."_s : u"Transação não realizada: "_s + erro);
    if (ok)
        AbreCdsParamTexto(m_dm.cdsProd(), produto, u"PRO_CODIGO"_s);
    return ok;
}

bool FerramentasProduto::desligaScann(const QString& codigo)
{
    if (PerguntaConfirmacao(u"Exclui produto Scanntech ?"_s) != MsgAnswer::Sim) {
        MostraMensagem(u"Transação não realizada: "_s);
        return false;
    }
    if (codigo.trimmed().isEmpty()) {
        MostraMensagem(u"Código do produto Scanntech não informado."_s);
        return false;
    }
    const QString produto = m_dm.cdsProd().fieldByName(u"PRO_CODIGO"_s).asString();
    QString erro;
    const bool ok = executa(u"UPDATE PROD_SCANN SET PRO_CODIGO = NULL WHERE PRS_CODIGO = :CODIGO"_s,
                            [&](Statement& q) { q.bind(u"CODIGO"_s, DbValue(codigo.trimmed())); }, &erro);
    MostraMensagem(ok ? u"Produto excluído com sucesso."_s : u"Transação não realizada: "_s + erro);
    if (ok)
        AbreCdsParamTexto(m_dm.cdsProd(), produto, u"PRO_CODIGO"_s);
    return ok;
}

bool FerramentasProduto::gravaFotoNoBanco(const QString& arquivo)
{
    Dataset& p = m_dm.cdsProd();
    if (!RegistroSelecionado(p))
        return false;
    QImageReader leitor(arquivo);
    const QImage imagem = leitor.read();
    QByteArray jpeg;
    if (!imagem.isNull()) {
        QBuffer b(&jpeg);
        b.open(QIODevice::WriteOnly);
        imagem.save(&b, "JPEG", 50);
    }
    QString erro;
    if (imagem.isNull()
        || !executa(u"UPDATE PRODUTOS SET PRO_FOTO = :FOTO WHERE PRO_CODIGO = :CODIGO"_s, [&](Statement& q) {
               q.bind(u"FOTO"_s, DbValue(jpeg));
               q.bind(u"CODIGO"_s, DbValue(p.fieldByName(u"PRO_CODIGO"_s).asString()));
           }, &erro)) {
        MostraMensagem(u"Impossível ler o arquivo!"_s, MsgKind::Erro);
        return false;
    }
    return true;
}

QImage FerramentasProduto::fotoDoBanco()
{
    Dataset& p = m_dm.cdsProd();
    if (!p.active() || !p.hasCurrent())
        return QImage();
    QByteArray dados;
    withTransaction(m_con, [&](Transaction& tx) {
        Statement q(tx, u"SELECT PRO_FOTO FROM PRODUTOS WHERE PRO_CODIGO = :CODIGO"_s);
        q.bind(u"CODIGO"_s, DbValue(p.fieldByName(u"PRO_CODIGO"_s).asString()));
        q.execute();
        if (q.fetch() && !q.isNull(0))
            dados = q.value(0).toByteArray();
    });
    return QImage::fromData(dados, "JPEG");
}

bool FerramentasProduto::salvaFoto(const QImage& imagem, const QString& pasta, const QString& extensao)
{
    if (imagem.isNull()) {
        MostraMensagem(u"Nenhuma imagem para salvar."_s);
        return false;
    }
    const QString codigo = m_dm.cdsProd().active() ? m_dm.cdsProd().fieldByName(u"PRO_CODIGO"_s).asString() : QString();
    const auto arquivo = arquivoFotoProduto(pasta, codigo, extensao);
    if (!arquivo) {
        MostraMensagem(u"Código do produto não serve como nome de arquivo: "_s + codigo);
        return false;
    }
    QDir().mkpath(QFileInfo(*arquivo).absolutePath());
    const bool bmp = extensao.compare(u"BMP"_s, Qt::CaseInsensitive) == 0;
    if (!imagem.save(*arquivo, bmp ? "BMP" : "JPEG", bmp ? -1 : 50)) {
        MostraMensagem(u"Não foi possível gravar o arquivo "_s + *arquivo);
        return false;
    }
    return true;
}

bool FerramentasProduto::gravaQuantidadeGrade(const Dataset& linha, const QString& texto)
{
    const std::optional<Currency> quantidade = quantidadeDigitada(texto);
    if (!quantidade) {
        MostraMensagem(u"Quantidade inválida: "_s + texto);
        return false;
    }
    QString erro;
    const bool ok = executa(u"UPDATE ESTOQUE_GRADES SET ESG_ATUAL = :QTDE WHERE LOJ_CODIGO = :LOJA AND PRO_CODIGO = :PRODUTO "
                            u"AND TAM_CODIGO = :TAMANHO AND COR_CODIGO = :COR"_s, [&](Statement& q) {
        q.bind(u"QTDE"_s, DbValue(*quantidade));
        q.bind(u"LOJA"_s, DbValue(linha.fieldByName(u"LOJ_CODIGO"_s).value()));
        q.bind(u"PRODUTO"_s, DbValue(linha.fieldByName(u"PRO_CODIGO"_s).value()));
        q.bind(u"TAMANHO"_s, DbValue(linha.fieldByName(u"TAM_CODIGO"_s).value()));
        q.bind(u"COR"_s, DbValue(linha.fieldByName(u"COR_CODIGO"_s).value()));
    }, &erro);
    if (!ok)
        MostraMensagem(u"Transação não realizada: "_s + erro);
    return ok;
}
