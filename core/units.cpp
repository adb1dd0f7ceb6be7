#include "core/units.h"

namespace {

struct Unit { const char16_t* abbreviation; const char16_t* name; };

const Unit kUnits[] = {
    {u"LT", u"LITRO"},        {u"L", u"LITRO"},          {u"ARR", u"ARROBA"},
    {u"BAR", u"BARRIL"},      {u"MT", u"METRO"},         {u"M2", u"METRO QUADRADO"},
    {u"BD", u"BALDE"},        {u"M3", u"METRO CÚBICO"},  {u"CE", u"CENTRO"},
    {u"CT", u"CENTRO"},       {u"MI", u"MILHEIRO"},      {u"CTL", u"CARTELA"},
    {u"CX", u"CAIXA"},        {u"OUT", u"OUTRAS"},       {u"CXT", u"CAIXOTE"},
    {u"PCT", u"PACOTE"},      {u"DZ", u"DUZIA"},         {u"PR", u"PAR"},
    {u"EMB", u"EMBALAGEM"},   {u"PÇ", u"PEÇA"},          {u"PC", u"PECA"},
    {u"ENV", u"ENVELOPE"},    {u"RS", u"RESMA"},         {u"FD", u"FARDO"},
    {u"SC", u"SACA"},         {u"GF", u"GARRAFA"},       {u"T", u"TONELADA"},
    {u"GL", u"GALÃO"},        {u"UN", u"UNIDADE"},       {u"UNI", u"UNIDADE"},
    {u"UND", u"UNIDADE"},     {u"KG", u"QUILOGRAMA"},    {u"VD", u"VIDRO"},
    {u"KL", u"QUILOLITRO"},   {u"VR", u"VARA"},          {u"W", u"QUILOWATT HORA"},
    {u"ROL", u"ROLO"},        {u"RL", u"ROLO"},          {u"KI", u"KIT"},
    {u"KIT", u"KIT"},
};

}  // namespace

QString DescricaoUnidade(QStringView abreviacao)
{
    for (const Unit& unit : kUnits) {
        if (abreviacao == QStringView(unit.abbreviation))
            return QString::fromUtf16(unit.name);
    }
    return QStringLiteral("UNIDADE ");
}
