// "Ha_Eat": where things stand, shared by the scene and its clips.
{
  kid: { x: -1.0, y: -3.55, scale: 1.4 },
  spoonRest: [0.95, -1.5],
  spoonHeld: [0.15, -1.04],  // the hand at arm 100, the handle in it
  spoonMouth: [-0.38, -0.29],  // the hand at arm 150, the bowl at the mouth
  spoonDip: [0.15, -1.22],
  rice: [[-0.5, -1.2], [-0.2, -1.1], [0.1, -1.2]],
  bowl: [-0.2, -1.45],
  // the food in the frames: place and scale
  frames: [
    { arm: 0, food: [0.0, -1.3], scale: 0.6 },
    { arm: 60, food: [0.0, -1.3], scale: 0.6 },
    { arm: 100, food: [0.6, -0.95], scale: 0.6 },
    { arm: 130, food: [0.37, -0.45], scale: 0.6 },
    { arm: 150, food: [-0.45, -0.3], scale: 0.6, mouth: true },
    { arm: 150, food: [-0.3, -0.3], scale: 0.45, eyes: true },
    { arm: 150, food: [-0.3, -0.3], scale: 0.35, mouth: true },
    { arm: 0, food: null, scale: 0, eyes: true },
  ],
}
