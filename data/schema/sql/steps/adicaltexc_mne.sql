create or alter trigger adicaltexc_mne for itensmne
active after insert or update or delete position 0
as
begin
  /* Empty values count as 0, so a manifest without totals gets them from its documents;
     an edited document moves its manifest's totals too. */
  if (not inserting) then
    update manifestoseletronicos set
      mne_pesobruto = coalesce(mne_pesobruto, 0) - coalesce(old.ime_pesobruto, 0),
      mne_totalcarga = coalesce(mne_totalcarga, 0) - coalesce(old.ime_totalcarga, 0)
    where mne_numero = old.mne_numero;
  if (not deleting) then
    update manifestoseletronicos set
      mne_pesobruto = coalesce(mne_pesobruto, 0) + coalesce(new.ime_pesobruto, 0),
      mne_totalcarga = coalesce(mne_totalcarga, 0) + coalesce(new.ime_totalcarga, 0)
    where mne_numero = new.mne_numero;
end
