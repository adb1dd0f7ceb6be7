#include "reports/fm_prgt01.h"

namespace {

std::unique_ptr<ListingRunner> runnerGrades(SqlConnection& connection, const ListingContext& context)
{
    static const ListingDeclaration decl = listagemGrades();
    return std::make_unique<ListingRunner>(connection, decl, context);
}

}  // namespace

TfM_Prgt01::TfM_Prgt01(SqlConnection& connection, const ListingContext& context, QWidget* parent)
    : TfM_Prgt01(connection, runnerGrades(connection, context), parent)
{
}

TfM_Prgt01::TfM_Prgt01(SqlConnection& connection, std::unique_ptr<ListingRunner> runner, QWidget* parent)
    : ListingForm(connection, *runner, FilterValues(), parent), m_runner(std::move(runner))
{
    setObjectName(QStringLiteral("fM_Prgt01"));
}

TfM_Prgt01::~TfM_Prgt01() = default;
