// The registers' database with products: P1 with a row in every satellite, its component P2,
// the inactive P3 and P'4, and the registers they point to.
#pragma once

#include "core/currency.h"
#include "data/fb/statement.h"
#include "data/fb/transaction.h"
#include "registers/registrosprodutos.h"
#include "tests/registers/registersfixture.h"

inline Currency money(const char* text) { return *Currency::parse(QString::fromLatin1(text)); }
inline QVariant cur(const char* text) { return QVariant::fromValue(money(text)); }

struct ProdutosFixture : RegistersFixture {
    ProdutosFixture()
    {
        exec(db.attachment(), {
            u"UPDATE OR INSERT INTO SETORES (SET_CODIGO, SET_DESCRICAO) VALUES (1, 'MÓVEIS') MATCHING (SET_CODIGO)"_s,
            u"UPDATE OR INSERT INTO LINHAS (LIN_CODIGO, LIN_DESCRICAO, SET_CODIGO) VALUES (1, 'SALA', 1) MATCHING (LIN_CODIGO)"_s,
            u"INSERT INTO UNIDADES (UND_CODIGO, UND_DESCRICAO) VALUES ('UN', 'UNIDADE')"_s,
            u"INSERT INTO CORES (COR_CODIGO, COR_DESCRICAO) VALUES (7, 'AZUL')"_s,
            u"INSERT INTO TAMANHOS (TAM_CODIGO, TAM_DESCRICAO) VALUES ('1', 'PEQUENO')"_s,
            u"INSERT INTO TAMANHOS (TAM_CODIGO, TAM_DESCRICAO) VALUES ('2', 'MÉDIO')"_s,
            u"INSERT INTO PROD_GRADES_TAMANHOS (PGT_NUMERO, PGT_DESCRICAO) VALUES (1, 'CAMISAS')"_s,
            u"INSERT INTO PROD_GRADES_TAMANHOSITENS (PGT_NUMERO, TAM_CODIGO, PGT_ORDEM) VALUES (1, '1', 1)"_s,
            u"INSERT INTO INSUMOS (INS_CODIGO, INS_DESCRICAO, INS_PRCCOMPRA, INS_UNIDADE) VALUES (1, 'TECIDO', 2.5, 'MT')"_s,
            u"INSERT INTO CST_IPI (IPI_CODIGO, IPI_DESCRICAO) VALUES (50, 'SAÍDA TRIBUTADA')"_s,
            u"INSERT INTO PRODUTOS (PRO_CODIGO, PRO_DESCRICAO, MAR_CODIGO, GRU_CODIGO, CRE_CODIGO, PRO_SITUACAO, "
            "PRO_TIPOITEM, PRO_PRCCOMPRA, PRO_PRCCUSTO, PRO_PRCCOMPRAFISCAL, PRO_CODIGOBAR, PRO_REF) "
            "VALUES ('P2', 'PÉ DE MESA', 1, 1, 1, 'A', '01', 10, 10, 4, '7890000000002', 'REF-P2')"_s,
            u"INSERT INTO PRODUTOS (PRO_CODIGO, PRO_DESCRICAO, MAR_CODIGO, GRU_CODIGO, CRE_CODIGO, PRO_SITUACAO, "
            "PRO_TIPOITEM, PRO_PRCCOMPRA, PRO_PRCCUSTO, PRO_UNIDADE, PRO_CODIGOBAR, PRO_REF, PGT_NUMERO) "
            "VALUES ('P1', 'MESA', 1, 1, 1, 'A', '00', 50, 60, 'UN', '7890000000001', 'REF-P1', 1)"_s,
            u"INSERT INTO PRODUTOS (PRO_CODIGO, PRO_DESCRICAO, MAR_CODIGO, GRU_CODIGO, CRE_CODIGO, PRO_SITUACAO, PRO_TIPOITEM) "
            "VALUES ('P3', 'PARADO', 1, 1, 1, 'I', '01')"_s,
            u"INSERT INTO PRODUTOS (PRO_CODIGO, PRO_DESCRICAO, MAR_CODIGO, GRU_CODIGO, CRE_CODIGO, PRO_SITUACAO, PRO_TIPOITEM) "
            "VALUES ('P''4', 'COM APÓSTROFO', 1, 1, 1, 'A', '04')"_s,
            u"UPDATE PRODUTOS SET PRO_DESCFISCAL = PRO_DESCRICAO, PRO_TABELA = 'S', PRO_TIPO = 'P', PRO_MONTAGEM = 'N', "
            "ICA_CODIGO = 0, PRO_UNIDADE = 'UN'"_s,
            u"UPDATE ESTOQUE SET PRO_PRECO1 = 100, PRO_PRECO7 = 70, EST_ATUAL = 5 WHERE PRO_CODIGO = 'P1'"_s,
            u"INSERT INTO KITSPRODUTOS (PRO_CODIGO, PRK_CODIGO, PRK_QTDE, PRK_PRECO) VALUES ('P1', 'P2', 4, 10)"_s,
            u"INSERT INTO PROD_AGREGADOS (PRO_CODIGO, PRA_CODIGO) VALUES ('P1', 'P2')"_s,
            u"INSERT INTO PECAS_ASSIST (PRO_CODIGO, PCA_CODIGO, PCA_DESCRICAO, PCA_QTDE) VALUES ('P1', 1, 'PARAFUSO', 8)"_s,
            u"INSERT INTO PROD_SIMILARES (PRO_CODIGO, PRS_CODIGO) VALUES ('P1', 'P2')"_s,
            u"INSERT INTO PROD_COMPOSICOES (PRO_CODIGO, INS_CODIGO, PRC_QUANT) VALUES ('P1', 1, 3)"_s,
            u"INSERT INTO PROD_FORNEC (PRO_CODIGO, CRE_CODIGO, PRA_CODIGO) VALUES ('P1', 1, 'F-MESA')"_s,
            u"INSERT INTO LOTESPRO (PRO_CODIGO, LOT_NUMERO, LOJ_CODIGO, LOT_QTDE) VALUES ('P1', 'L1', 1, 10)"_s,
            u"INSERT INTO PROD_GRADES (PRO_CODIGO, TAM_CODIGO, COR_CODIGO, PRG_CODIGO) VALUES ('P1', 1, 7, 'G1')"_s,
            u"INSERT INTO ESTOQUE_GRADES (LOJ_CODIGO, PRO_CODIGO, TAM_CODIGO, COR_CODIGO, PRG_CODIGO, ESG_ATUAL) "
            "VALUES (1, 'P1', 1, 7, 'G1', 2)"_s,
            u"INSERT INTO PRODUTOSFICHATECNICA (PRO_CODIGO, PFT_CODIGO, FCT_QUANT) VALUES ('P1', 'P2', 2)"_s,
            u"INSERT INTO PROD_SCANN (PRS_CODIGO, PRS_DESCRICAO, PRO_CODIGO) VALUES ('S1', 'SCAN', 'P1')"_s,
        });
        for (int loja : {1, 2, 3})
            for (int p : {106, 108, 147})
                exec(db.attachment(), {u"INSERT INTO CONFIG_PERFIL_LOJAS (LOJ_CODIGO, PFL_CODIGO, CPL_PERFIL) "
                                       "VALUES (%1, %2, '%3')"_s.arg(loja).arg(p).arg(p == 147 ? u"1"_s : u"N"_s)});
    }
    QString val(const QString& sql) { return value(db.attachment(), sql); }
    // The first column of every row joined by "|", in a transaction that may write.
    QString rows(const QString& sql)
    {
        Transaction tx(db.attachment());
        Statement q(tx, sql);
        q.execute();
        QStringList r;
        while (q.fetch())
            r << (q.isNull(0) ? u"null"_s : q.asString(0));
        tx.commit();
        return r.join(u'|');
    }
    AmbienteProdutos ambiente() { return {[] { return QDate(2026, 12, 17); }, {}, {}}; }
};

