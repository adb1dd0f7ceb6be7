#include "finance/receivables/passostransacao.h"

#include "core/dialogs.h"
#include "data/dataset/sqlconnection.h"
#include "data/fb/dberror.h"
#include "data/modules/dma.h"

PassosTransacao::PassosTransacao(SqlConnection& con) : m_con(con)
{
    m_con.startTransaction();
    if (Tdma::exists())
        dma().lResposta = true;
}

PassosTransacao::~PassosTransacao()
{
    if (m_aberta)
        m_con.rollback();
}

bool PassosTransacao::passo(const std::function<bool()>& passo)
{
    if (!m_ok)
        return false;
    try {
        if (!passo())
            m_ok = false;
    } catch (const DbError& e) {
        m_erro = e.message();
        m_ok = false;
    } catch (const std::exception& e) {
        m_erro = QString::fromUtf8(e.what());
        m_ok = false;
    }
    if (Tdma::exists())
        dma().lResposta = m_ok;
    return m_ok;
}

void PassosTransacao::falha(const QString& erro)
{
    m_erro = erro;
    m_ok = false;
}

bool PassosTransacao::conclui(const QString& mensagem)
{
    m_aberta = false;
    if (m_ok) {
        try {
            m_con.commit();
            return true;
        } catch (const DbError& e) {
            m_erro = e.message();
            m_ok = false;
        }
    }
    m_con.rollback();
    MostraMensagem(mensagem + m_erro);
    return false;
}
