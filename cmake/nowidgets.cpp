// Linked with every object of the data libraries and without Qt Widgets: a widget call in
// them fails this link.
int main()
{
    return 0;
}
